-- A shared bus as an inout record port of resolved fields: generated slaves release the data
-- field with 'Z' unless selected, a master procedure in a package drives address and strobe and
-- samples the data; reads that time out, from a slow slave and an unmapped address, are counted.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    addr : std_logic_vector(3 downto 0);
    data : std_logic_vector(7 downto 0);
    stb : std_logic;
    ack : std_logic;
  end record;
  constant BUS_IDLE : bus_t := (addr => (others => 'Z'), data => (others => 'Z'), stb => 'Z', ack => 'Z');
  procedure read_word (signal clk : in std_logic; signal b : inout bus_t; a : natural;
                       variable d : out std_logic_vector; variable ok : out boolean);
end package bus_pkg;

package body bus_pkg is
  procedure read_word (signal clk : in std_logic; signal b : inout bus_t; a : natural;
                       variable d : out std_logic_vector; variable ok : out boolean) is
  begin
    wait until rising_edge(clk);
    b.addr <= std_logic_vector(to_unsigned(a, 4));
    b.stb <= '1';
    for i in 1 to 3 loop
      wait until rising_edge(clk);
      if b.ack = '1' then
        d := b.data;
        ok := true;
        b.stb <= '0';
        b.addr <= (others => 'Z');
        return;
      end if;
    end loop;
    d := (d'range => 'X');
    ok := false;
    b.stb <= '0';
    b.addr <= (others => 'Z');
  end procedure;
end package body bus_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity slave is
  generic (BASE : natural; WAIT_STATES : natural := 0);
  port (clk : in std_logic; b : inout bus_t);
end entity slave;

architecture rtl of slave is
begin
  process
    variable n : natural;
  begin
    b <= BUS_IDLE;
    loop
      wait until rising_edge(clk);
      if b.stb = '1' and to_integer(unsigned(b.addr)) / 4 = BASE / 4 then
        for w in 1 to WAIT_STATES loop
          wait until rising_edge(clk);
        end loop;
        b.data <= std_logic_vector(to_unsigned(BASE * 16 + to_integer(unsigned(b.addr)), 8));
        b.ack <= '1';
        wait until rising_edge(clk);
        b.data <= (others => 'Z');
        b.ack <= 'Z';
        wait until b.stb = '0';
      end if;
    end loop;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal b : bus_t;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  b.ack <= 'L';

  slaves : for s in 0 to 2 generate
    u : entity work.slave generic map (BASE => 4 * s, WAIT_STATES => s) port map (clk => clk, b => b);
  end generate;

  master : process
    variable d : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable fails : natural := 0;
  begin
    b <= BUS_IDLE;
    for a in 1 to 13 loop
      if a mod 3 = 1 then
        read_word(clk, b, a, d, ok);
        report "addr " & integer'image(a) & " ok " & boolean'image(ok) & " data " & to_hstring(d)
          & " at " & time'image(now);
        if not ok then
          fails := fails + 1;
        end if;
      end if;
    end loop;
    running <= false;
    assert fails = 0 report integer'image(fails) & " reads timed out" severity error;
    wait;
  end process;
end architecture sim;
