entity unit is
  generic (row, col : natural := 0);
  port (y : out natural);
end entity unit;

architecture plus of unit is
begin
  y <= row * 10 + col;
end architecture plus;

architecture times of unit is
begin
  y <= row * col + 100;
end architecture times;

entity bench is
end entity bench;

architecture sim of bench is
  component unit is
    generic (row, col : natural := 0);
    port (y : out natural);
  end component unit;
  type grid is array (1 to 2, 1 to 3) of natural;
  signal res : grid;
  constant last_row : natural := 2;
begin
  area : block is
  begin
    rows : for r in 1 to last_row generate
      cols : for c in 1 to 3 generate
        u : unit generic map (row => r, col => c) port map (y => res(r, c));
      end generate cols;
    end generate rows;
  end block area;
  process
  begin
    wait for 1 ns;
    for r in 1 to 2 loop
      report "row " & integer'image(r) & ": " & integer'image(res(r, 1)) & " " & integer'image(res(r, 2)) & " "
        & integer'image(res(r, 3));
    end loop;
    wait;
  end process;
end architecture sim;

configuration cfg of bench is
  for sim
    for area
      for rows(last_row)
        for cols(2 to 3)
          for u : unit
            use entity work.unit(times);
          end for;
        end for;
        for cols(1)
          for u : unit
            use entity work.unit(plus) generic map (row => 9, col => col);
          end for;
        end for;
      end for;
      for rows(1)
        for cols
          for all : unit
            use entity work.unit(plus);
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration cfg;

entity tb is
end entity tb;

architecture top of tb is
begin
  u : configuration work.cfg;
end architecture top;
