while true do end
function update() return loadstring("\27")() end
