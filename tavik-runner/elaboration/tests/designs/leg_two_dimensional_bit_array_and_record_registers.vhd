library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type grid_t is array (0 to 3, 0 to 7) of std_logic;
  type ctrl_t is record
    enable : std_logic;
    mode   : std_logic_vector(1 downto 0);
    count  : integer range 0 to 15;
  end record;
  type ctrl_array_t is array (0 to 2) of ctrl_t;
  signal grid : grid_t := (others => (others => '0'));
  signal ctrls : ctrl_array_t := (others => ('0', "00", 0));
  signal clk : std_logic := '0';
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      for r in grid'range(1) loop
        for c in grid'range(2) loop
          if (r + c) mod 3 = ctrls(0).count mod 3 then
            grid(r, c) <= not grid(r, c);
          end if;
        end loop;
      end loop;
      for i in ctrls'range loop
        if ctrls(i).enable = '1' then
          ctrls(i).count <= (ctrls(i).count + i + 1) mod 16;
        end if;
      end loop;
      ctrls(0).enable <= '1';
      ctrls(2) <= (enable => '1', mode => "10", count => ctrls(2).count);
    end if;
  end process;

  process
    variable row : string(1 to 8);
    variable ones : natural;
  begin
    for cycle in 1 to 5 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      ones := 0;
      for r in 0 to 3 loop
        for c in 0 to 7 loop
          if grid(r, c) = '1' then
            ones := ones + 1;
          end if;
        end loop;
      end loop;
      for c in 0 to 7 loop
        row(c + 1) := std_logic'image(grid(1, c))(2);
      end loop;
      report "cycle " & integer'image(cycle) & " ones " & integer'image(ones) & " row1 " & row
        & " counts " & integer'image(ctrls(0).count) & " " & integer'image(ctrls(1).count) & " "
        & integer'image(ctrls(2).count) & " mode2 " & to_string(ctrls(2).mode);
    end loop;
    report "grid dims " & integer'image(grid'length(1)) & "x" & integer'image(grid'length(2));
    wait;
  end process;
end architecture;
