x = time -- the host's field
super.name = 'a--b'
self.y = string.rep("ab", 3)
function update(n, s) return tostring(n) .. s .. tostring(super) end
