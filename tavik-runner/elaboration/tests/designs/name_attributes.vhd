package consts is
  constant depth : natural := 4;
end package;

entity leaf is
  generic (id : natural := 0);
  port (x : in bit);
end entity;

architecture rtl of leaf is
  signal state : bit;
begin
  watch : process (x)
    variable hits : natural := 0;
  begin
    if x = '1' then
      report leaf'path_name & " " & leaf'instance_name;
      report state'path_name & " " & x'instance_name & " " & hits'path_name;
      report watch'path_name & " " & id'simple_name & " " & state'simple_name;
    end if;
  end process;
end architecture;

use work.consts.all;

entity tb is
end entity;

architecture sim of tb is
  signal go : bit := '0';
begin
  gen : for i in 1 to 2 generate
    signal local : bit;
  begin
    u : entity work.leaf generic map (id => i) port map (x => go);
    check : process
    begin
      wait for 2 ns;
      report local'path_name & " " & local'instance_name & " " & i'path_name;
      wait;
    end process;
  end generate;

  outer : block
    signal inner : bit;
  begin
    process
    begin
      report inner'path_name & " " & inner'instance_name;
      report depth'path_name & " " & depth'instance_name & " " & depth'simple_name;
      report tb'path_name & " " & go'simple_name;
      go <= '1' after 1 ns;
      wait;
    end process;
  end block;
end architecture;
