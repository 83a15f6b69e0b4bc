-- A process that drives ls(i).valid with a loop index drives every element of ls (the longest
-- static prefix is ls), so a second process driving ls(2).valid is a second source.
entity tb is
end entity;

architecture sim of tb is
  type lane is record
    valid : boolean;
    count : natural;
  end record;
  type lanes is array (0 to 2) of lane;
  signal ls : lanes := (others => (false, 0));
begin
  sweep : process
  begin
    for i in 0 to 1 loop
      ls(i).valid <= true;
    end loop;
    wait;
  end process;

  last : process
  begin
    ls(2).valid <= true;
    wait;
  end process;
end architecture;
