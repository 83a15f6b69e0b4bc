-- A packet switch with record and array-of-record ports whose elements are unconstrained and sized
-- by the actual, conversion functions and type conversions in the port maps.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type pkt_t is record
    valid : std_logic;
    dest : unsigned;
    data : std_logic_vector;
  end record;
  type pkt_array_t is array (natural range <>) of pkt_t;
  subtype pkt8_t is pkt_t(dest(1 downto 0), data(7 downto 0));
  type level_t is (low, mid, high);
  function to_level (v : std_logic_vector) return level_t;
  function to_count (l : level_t) return integer;
  function to_byte (n : natural) return std_logic_vector;
end package pkt_pkg;

package body pkt_pkg is
  function to_level (v : std_logic_vector) return level_t is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    if n < 3 then
      return low;
    elsif n < 6 then
      return mid;
    end if;
    return high;
  end function;

  function to_count (l : level_t) return integer is
  begin
    return level_t'pos(l) * 10;
  end function;

  function to_byte (n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 8));
  end function;
end package body pkt_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity switch is
  port (
    clk : in std_logic;
    inp : in pkt_t;
    outs : out pkt_array_t;
    lvl : out level_t;
    seen : out natural);
end entity switch;

architecture rtl of switch is
begin
  process (clk)
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      for i in outs'range loop
        outs(i).valid <= '0';
        outs(i).dest <= inp.dest;
        outs(i).data <= (outs(i).data'range => '0');
      end loop;
      if inp.valid = '1' then
        outs(to_integer(inp.dest) + outs'low).valid <= '1';
        outs(to_integer(inp.dest) + outs'low).data <= inp.data;
        count := count + 1;
      end if;
      lvl <= to_level(inp.data);
      seen <= count;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal inp : pkt8_t := ('0', "00", x"00");
  signal outs : pkt_array_t(4 to 7)(dest(1 downto 0), data(7 downto 0));
  signal score : integer;
  signal seen : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.switch
    port map (
      clk => clk,
      inp => inp,
      outs => outs,
      to_count(lvl) => score,
      to_byte(seen) => seen);

  stim : process
    type vec_t is array (natural range <>) of std_logic_vector(7 downto 0);
    constant payloads : vec_t := (x"01", x"3C", x"FF", x"A5", x"80");
  begin
    for i in payloads'range loop
      wait until falling_edge(clk);
      inp <= ('1', to_unsigned(i mod 4, 2), payloads(i));
    end loop;
    wait until falling_edge(clk);
    inp.valid <= '0';
    wait until falling_edge(clk);
    done <= true;
    wait;
  end process;

  mon : process (clk)
  begin
    if falling_edge(clk) then
      for i in outs'range loop
        if outs(i).valid = '1' then
          report "port " & integer'image(i) & " got " & to_hstring(outs(i).data) & " score "
            & integer'image(score) & " seen " & to_hstring(seen);
        end if;
      end loop;
    end if;
  end process;
end architecture sim;
