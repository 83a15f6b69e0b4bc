library ieee; use ieee.std_logic_1164.all;
entity sub is
  generic (name : string := "d" & "ef"; init : std_logic_vector := "01" & "1"; w : natural := 2);
  port (o : out std_logic_vector(init'range));
end;
architecture a of sub is
  constant full : string := name & "/" & integer'image(w);
  constant mask : std_logic_vector := init & (1 to w => '1');
begin
  o <= init;
  process begin
    report full & " " & integer'image(full'length) & " " & to_string(init) & " " & integer'image(init'left) & " " & to_string(mask) & " " & integer'image(mask'length);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  constant pre : string := "u" & "1";
  signal o1 : std_logic_vector(0 to 2);
  signal o2 : std_logic_vector(0 to 3);
begin
  u1: entity work.sub port map (o => o1);
  u2: entity work.sub generic map (name => pre & "x", init => x"A", w => 3) port map (o => o2);
  process begin
    wait for 1 ns;
    report to_string(o1) & " " & to_string(o2);
    wait;
  end process;
end;
