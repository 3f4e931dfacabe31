-- First Flight: the training course. Eleven short stages that teach flying,
-- guns, abilities, items, beacons, waves, terrain, gravity, flying with a
-- wing and holding out, one after another.

stages = {
  { 'launch', 'Launch. Learn to fly: three beacons, nobody shooting.' },
  { 'gunnery', 'Gunnery. Five cold targets and a hot trigger.' },
  { 'firstblood', 'First Blood. Two raiders that shoot back.' },
  { 'abilities', 'Abilities. Skimmers too quick to chase; use your ship ability.' },
  { 'salvage', 'Salvage. Collect the spilled cargo and the points wrecks leave.' },
  { 'beacons', 'Beacons. A long lane, one beacon at a time, ambushes on the way.' },
  { 'waves', 'Waves. Three waves of pirates warping in.' },
  { 'rockfield', 'Rockfield. Asteroids, dust and dug-in gun platforms.' },
  { 'gravity', 'Gravity. A well that pulls ships and shots alike.' },
  { 'wingmen', 'Wingmen. Fly with Archangel wing against a pirate push.' },
  { 'holdout', 'Holdout. Survive ninety seconds from every side.' },
}

-- The stage menu: every stage on its own, and the whole course in a row.
function metameta()
  menu.addPlaythrough('mission_firstflight.png', 'The whole course, from launch to holdout.')
  menu.setBattlePlayable('launch', 'mission_firstflight.png', 'Launch. Learn to fly: three beacons, nobody shooting.')
  menu.setBattlePlayable('gunnery', 'mission_firstflight.png', 'Gunnery. Five cold targets and a hot trigger.')
  menu.setBattlePlayable('firstblood', 'mission_firstflight.png', 'First Blood. Two raiders that shoot back.')
  menu.setBattlePlayable('abilities', 'mission_firstflight.png', 'Abilities. Skimmers too quick to chase; use your ship ability.')
  menu.setBattlePlayable('salvage', 'mission_firstflight.png', 'Salvage. Collect the spilled cargo and the points wrecks leave.')
  menu.setBattlePlayable('beacons', 'mission_firstflight.png', 'Beacons. A long lane, one beacon at a time, ambushes on the way.')
  menu.setBattlePlayable('waves', 'mission_firstflight.png', 'Waves. Three waves of pirates warping in.')
  menu.setBattlePlayable('rockfield', 'mission_firstflight.png', 'Rockfield. Asteroids, dust and dug-in gun platforms.')
  menu.setBattlePlayable('gravity', 'mission_firstflight.png', 'Gravity. A well that pulls ships and shots alike.')
  menu.setBattlePlayable('wingmen', 'mission_firstflight.png', 'Wingmen. Fly with Archangel wing against a pirate push.')
  menu.setBattlePlayable('holdout', 'mission_firstflight.png', 'Holdout. Survive ninety seconds from every side.')
end

-- Players are faction 1, Archangel wing faction 2, the pirates faction 3.
function setupfactions()
  game.setAllies(1, 2, 0)
  game.setEnemies(1, 3, 0)
  game.setEnemies(2, 3, 0)
end

-- One stage from the menu, or the whole course in a row.
function meta()
  -- The pilot's own hangar; the stock hulls when nobody flies as a pilot.
  game.addPilotDeployableShips()
  if #game.deployList == 0 then
    game.addBaseDeployableShips('', '', 1)
  end
  if game.playthrough == 1 then
    for i, s in ipairs(stages) do
      if game.abort == 1 then
        return
      end
      game.deploy()
      game.play(s[1])
    end
    if game.abort == 0 then
      game.storyText('COURSE COMPLETE')
    end
  else
    game.deploy()
    game.playSelected()
  end
end
