library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mesh_pkg is
  constant ROWS : positive := 8;
  constant COLS : positive := 8;
  type flit_t is record
    valid : std_logic;
    dest_r, dest_c : natural range 0 to 7;
    hops : natural range 0 to 31;
    data : unsigned(7 downto 0);
  end record;
  constant NO_FLIT : flit_t := ('0', 0, 0, 0, x"00");
  type dir_t is (NORTH, SOUTH, EAST, WEST, LOCAL);
  type port_flits is array (dir_t) of flit_t;
  type grid_flits is array (0 to ROWS - 1, 0 to COLS - 1) of port_flits;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mesh_pkg.all;

-- a router that moves a flit one hop per cycle, columns first
entity router is
  generic (R, C : natural);
  port (clk : in std_logic; inj : in flit_t; ins : in port_flits; outs : out port_flits; delivered : out flit_t);
end entity;

architecture rtl of router is
begin
  process (clk)
    variable o : port_flits;
    variable f : flit_t;
    variable d : dir_t;
  begin
    if rising_edge(clk) then
      o := (others => NO_FLIT);
      delivered <= NO_FLIT;
      for src in dir_t loop
        if src = LOCAL then f := inj; else f := ins(src); end if;
        if f.valid = '1' then
          if f.dest_c > C then d := EAST;
          elsif f.dest_c < C then d := WEST;
          elsif f.dest_r > R then d := SOUTH;
          elsif f.dest_r < R then d := NORTH;
          else d := LOCAL;
          end if;
          if d = LOCAL then
            delivered <= f;
          else
            assert o(d).valid = '0' report "collision at " & integer'image(R) & "," & integer'image(C) severity error;
            f.hops := f.hops + 1;
            o(d) := f;
          end if;
        end if;
      end loop;
      outs <= o;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mesh_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  signal outs : grid_flits;
  signal ins : grid_flits;
  type flit_grid is array (0 to ROWS - 1, 0 to COLS - 1) of flit_t;
  signal inj : flit_grid := (others => (others => NO_FLIT));
  signal delivered : flit_grid;
begin
  clk <= not clk after 5 ns when not stop;
  g_row : for r in 0 to ROWS - 1 generate
    g_col : for c in 0 to COLS - 1 generate
      -- links from the neighbours' outputs, idle at the edges
      n : if r > 0 generate ins(r, c)(NORTH) <= outs(r - 1, c)(SOUTH);
      else generate ins(r, c)(NORTH) <= NO_FLIT; end generate;
      s : if r < ROWS - 1 generate ins(r, c)(SOUTH) <= outs(r + 1, c)(NORTH);
      else generate ins(r, c)(SOUTH) <= NO_FLIT; end generate;
      w : if c > 0 generate ins(r, c)(WEST) <= outs(r, c - 1)(EAST);
      else generate ins(r, c)(WEST) <= NO_FLIT; end generate;
      e : if c < COLS - 1 generate ins(r, c)(EAST) <= outs(r, c + 1)(WEST);
      else generate ins(r, c)(EAST) <= NO_FLIT; end generate;
      ins(r, c)(LOCAL) <= NO_FLIT;
      u : entity work.router generic map (R => r, C => c)
        port map (clk => clk, inj => inj(r, c), ins => ins(r, c), outs => outs(r, c), delivered => delivered(r, c));
    end generate;
  end generate;

  stim : process
  begin
    wait until falling_edge(clk);
    -- one flit from each corner to the opposite corner and one across the middle
    inj(0, 0) <= ('1', 7, 7, 0, x"A1");
    inj(7, 7) <= ('1', 0, 0, 0, x"B2");
    inj(0, 7) <= ('1', 7, 0, 0, x"C3");
    inj(3, 4) <= ('1', 3, 4, 0, x"D4");
    wait until falling_edge(clk);
    inj <= (others => (others => NO_FLIT));
    wait for 300 ns;
    stop <= true;
    wait;
  end process;

  sink : process (clk)
  begin
    if rising_edge(clk) then
      for r in 0 to ROWS - 1 loop
        for c in 0 to COLS - 1 loop
          if delivered(r, c).valid = '1' then
            report "delivered " & to_hstring(delivered(r, c).data) & " at " & integer'image(r) & "," & integer'image(c)
              & " after " & integer'image(delivered(r, c).hops) & " hops, " & time'image(now);
          end if;
        end loop;
      end loop;
    end if;
  end process;
end architecture;
