-- Names printed from processes in nested blocks, a block with generics and ports, and from an
-- entity's own statements, with the names of a type and its literals.
entity tb is
  generic (width : natural := 4);
end entity;

architecture bench of tb is
  signal top_s : bit;
begin
  outer : block
    constant depth : natural := 1;
    signal outer_s : bit;
    type phase_t is (setup, run_phase);
  begin
    inner : block
      generic (g : natural);
      generic map (g => width + depth);
      port (p : in bit);
      port map (p => outer_s);
      signal inner_s : bit;
    begin
      watch : process
        variable seen : natural := g;
        constant limit : natural := 3;
      begin
        report "inner " & p'path_name & " " & p'instance_name;
        report "inner " & g'path_name & " " & inner_s'instance_name;
        report "inner " & seen'path_name & " " & limit'instance_name;
        report "inner " & watch'path_name & " " & inner'path_name & " " & inner'instance_name;
        wait;
      end process;
    end block inner;

    process
      variable count : natural := depth;
    begin
      report "outer " & outer_s'path_name & " " & depth'instance_name;
      report "outer " & top_s'path_name & " " & width'path_name & " " & outer'simple_name;
      report "outer " & run_phase'path_name & " " & setup'instance_name & " " & phase_t'path_name;
      wait;
    end process;
  end block outer;

  top : process
  begin
    report "top " & top'path_name & " " & top'instance_name & " " & tb'path_name & " " & bench'path_name;
    report "top " & tb'instance_name & " " & bench'instance_name & " " & bench'simple_name;
    wait;
  end process;
end architecture;
