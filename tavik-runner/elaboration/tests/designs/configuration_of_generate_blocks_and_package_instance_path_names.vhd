package gp is
  generic (tag : string);
  procedure who;
  constant me : string := tag;
end package;
package body gp is
  procedure who is
  begin
    report tag & ": " & who'path_name & " | " & who'instance_name & " | " & me'path_name;
  end procedure;
end package body;

entity worker is
  generic (n : integer := 0);
end entity;
architecture fast of worker is
  package lp is new work.gp generic map (tag => "fast" & integer'image(n));
begin
  process begin
    lp.who;
    report "fast " & worker'instance_name & " " & fast'path_name;
    wait;
  end process;
end architecture;
architecture slow of worker is
begin
  process
    variable v : integer;
  begin
    report "slow " & v'instance_name;
    wait;
  end process;
end architecture;

entity system is end;
architecture top of system is
  component wrk is generic (n : integer := 0); end component;
  package tp is new work.gp generic map (tag => "top");
begin
  u1 : wrk generic map (n => 1);
  u2 : wrk generic map (n => 2);
  g : for i in 0 to 1 generate
    u3 : wrk generic map (n => 10 + i);
  end generate;
  process begin tp.who; wait; end process;
end architecture;

configuration cfg of system is
  for top
    for u1 : wrk use entity work.worker(fast); end for;
    for others : wrk use entity work.worker(slow); end for;
    for g(0)
      for u3 : wrk use entity work.worker(fast) generic map (n => 100); end for;
    end for;
    for g(1)
      for all : wrk use entity work.worker(slow); end for;
    end for;
  end for;
end configuration;

entity tb is end;
architecture a of tb is
begin
  sys : configuration work.cfg;
end architecture;
