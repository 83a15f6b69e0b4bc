-- Records of arrays and arrays of records as ports: a packet lane record
-- holding an array of bytes and a valid mask, an array of lane records fed
-- to a crossbar that picks a source per output from an array of select
-- fields, and a 2008 record with an unconstrained array element constrained
-- at the port.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lane_pkg is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type lane_t is record
    data : byte_array(0 to 3);
    keep : std_logic_vector(0 to 3);
    last : std_logic;
  end record;
  type lane_array is array (natural range <>) of lane_t;
  type sel_array is array (natural range <>) of natural range 0 to 3;
  constant LANE_IDLE : lane_t := (data => (others => x"00"), keep => "0000", last => '0');
  -- an unconstrained element: each port picks its width
  type sample_bus is record
    valid : std_logic;
    words : byte_array;
  end record;
  function bytes_kept(l : lane_t) return natural;
end package;

package body lane_pkg is
  function bytes_kept(l : lane_t) return natural is
    variable n : natural := 0;
  begin
    for i in l.keep'range loop
      if l.keep(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lane_pkg.all;

entity lane_xbar is
  generic (N : positive := 4);
  port (
    clk : in std_logic;
    sel : in sel_array(0 to N - 1);
    src : in lane_array(0 to N - 1);
    dst : out lane_array(0 to N - 1);
    total : out natural);
end entity;

architecture rtl of lane_xbar is
begin
  process (clk)
    variable t : natural;
  begin
    if rising_edge(clk) then
      t := 0;
      for o in dst'range loop
        dst(o) <= src(sel(o));
        -- swap the byte order of odd outputs
        if o mod 2 = 1 then
          for b in 0 to 3 loop
            dst(o).data(b) <= src(sel(o)).data(3 - b);
            dst(o).keep(b) <= src(sel(o)).keep(3 - b);
          end loop;
        end if;
        t := t + bytes_kept(src(sel(o)));
      end loop;
      total <= t;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lane_pkg.all;

entity sample_sum is
  port (
    s : in sample_bus;
    sum : out unsigned(15 downto 0));
end entity;

architecture rtl of sample_sum is
begin
  process (s)
    variable acc : unsigned(15 downto 0);
  begin
    acc := (others => '0');
    if s.valid = '1' then
      for i in s.words'range loop
        acc := acc + unsigned(s.words(i));
      end loop;
    end if;
    sum <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lane_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal sel : sel_array(0 to 3) := (0, 1, 2, 3);
  signal src, dst : lane_array(0 to 3) := (others => LANE_IDLE);
  signal total : natural;
  signal narrow : sample_bus(words(0 to 1));
  signal wide : sample_bus(words(0 to 5));
  signal nsum, wsum : unsigned(15 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  xbar : entity work.lane_xbar port map (clk => clk, sel => sel, src => src, dst => dst, total => total);
  s1 : entity work.sample_sum port map (s => narrow, sum => nsum);
  s2 : entity work.sample_sum port map (s => wide, sum => wsum);

  process
  begin
    for l in 0 to 3 loop
      for b in 0 to 3 loop
        src(l).data(b) <= std_logic_vector(to_unsigned(16 * l + b, 8));
      end loop;
      for b in 0 to 3 loop
        src(l).keep(b) <= '1' when b <= l else '0';
      end loop;
    end loop;
    src(3).last <= '1';
    sel <= (3, 3, 0, 1);
    wait until rising_edge(clk);
    wait for 1 ns;
    assert dst(0).data = (x"30", x"31", x"32", x"33") and dst(0).last = '1' severity error;
    assert dst(1).data = (x"33", x"32", x"31", x"30") severity error;
    assert dst(2).keep = "1000" and dst(3).keep = "0011" report to_string(dst(3).keep) severity error;
    report "total kept bytes " & integer'image(total) & ", out1 byte0 " & to_hstring(dst(1).data(0))
      & ", out3 keep " & to_string(dst(3).keep);
    narrow <= (valid => '1', words => (x"10", x"20"));
    wide.valid <= '1';
    for i in 0 to 5 loop
      wide.words(i) <= std_logic_vector(to_unsigned(i * 50, 8));
    end loop;
    wait for 1 ns;
    report "narrow sum " & integer'image(to_integer(nsum)) & ", wide sum " & integer'image(to_integer(wsum))
      & ", wide words " & integer'image(wide.words'length);
    assert nsum = 48 and wsum = 750 severity error;
    done <= true;
    wait;
  end process;
end architecture;
