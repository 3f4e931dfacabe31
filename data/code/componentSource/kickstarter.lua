-- An engine add-on that gives each afterburner press a hard kick.
function init()
        c.name = 'Kickstarter'
        c.desc = 'Fits beside an engine. Every fresh press of afterburn gives a short hard kick.'
        c.class = 'engine'
        c.addon = 1
        c.mass = 0.5
        c.cost = 300
        c.unlockable = 1
        c.abilityName = 'Kickstarter'
        c.setTile(0, 0)
        c.setAddon(1, 0)
end
