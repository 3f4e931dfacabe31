-- Redline: the pirates' home lanes. Ten hard stages with Archangel wing,
-- ending at the Warden, the fortress gun the pirates answer to.

stages = { 'breach', 'crossfire', 'swarm', 'rockrun', 'undertow', 'convoy', 'fogbank', 'siege', 'longnight', 'warden' }

function metameta()
  menu.addPlaythrough('mission_redline.png', 'Run the whole Redline, from the picket to the Warden.')
  menu.addHardcorePlaythrough()
  menu.setBattlePlayable('breach', 'mission_redline.png', 'Breach. A wide-awake pirate picket.')
  menu.setBattlePlayable('crossfire', 'mission_redline.png', 'Crossfire. A ring of gun platforms, raiders through the gaps.')
  menu.setBattlePlayable('swarm', 'mission_redline.png', 'Swarm. Three waves of skimmers.')
  menu.setBattlePlayable('rockrun', 'mission_redline.png', 'Rockrun. A beacon run through a rock maze.')
  menu.setBattlePlayable('undertow', 'mission_redline.png', 'Undertow. Two gravity wells and the pirates who ride them.')
  menu.setBattlePlayable('convoy', 'mission_redline.png', 'Convoy. Hold the line with Archangel wing.')
  menu.setBattlePlayable('fogbank', 'mission_redline.png', 'Fogbank. Skimmer nests hidden in the dust.')
  menu.setBattlePlayable('siege', 'mission_redline.png', 'Siege. Break a fort of gun platforms.')
  menu.setBattlePlayable('longnight', 'mission_redline.png', 'Long Night. Survive two minutes from every side.')
  menu.setBattlePlayable('warden', 'mission_redline.png', 'Warden. The fortress gun itself.')
end

-- Players are faction 1, Archangel wing faction 2, the pirates faction 3.
function setupfactions()
  game.setAllies(1, 2, 0)
  game.setEnemies(1, 3, 0)
  game.setEnemies(2, 3, 0)
end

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
      game.play(s)
    end
    if game.abort == 0 then
      game.storyText('THE REDLINE IS OPEN')
    end
  else
    game.deploy()
    game.playSelected()
  end
end
