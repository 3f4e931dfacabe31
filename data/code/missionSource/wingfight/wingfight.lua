-- Wingfight: a LAN mission. Everyone who joined the host flies the same
-- stage on faction 1 against the pirates: the training course's three waves,
-- then a ninety-second holdout.

stages = { 'waves', 'holdout' }

-- Listed under LAN PLAY: each stage on its own, or both in a row.
function metameta()
  menu.multiplayer = 1
  menu.addPlaythrough('mission_firstflight.png', 'Both fights in a row, as one wing.')
  menu.setBattlePlayable('waves', 'mission_firstflight.png', 'Waves. Three waves of pirates warping in; fly them together.')
  menu.setBattlePlayable('holdout', 'mission_firstflight.png', 'Holdout. Survive ninety seconds from every side, together.')
end

-- Players are faction 1, the pirates faction 3.
function setupfactions()
  game.setEnemies(1, 3, 0)
end

-- Every player deploys from the stock hulls and their own configurations.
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
      game.storyText('WING HOLDS')
    end
  else
    game.deploy()
    game.playSelected()
  end
end
