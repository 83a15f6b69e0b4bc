-- Instantiation styles met in real netlists and wrappers: an out port left
-- open, an in port fed by an expression (a => x and y), conversion
-- functions and type conversions on both sides of an association
-- (to_integer(q) => n, std_logic_vector(q) => s), and record and array
-- ports associated element by element or by slices.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type req_t is record
    valid : std_logic;
    addr  : unsigned(7 downto 0);
    data  : std_logic_vector(15 downto 0);
  end record;
  type rsp_t is record
    ack  : std_logic;
    data : std_logic_vector(15 downto 0);
    err  : std_logic;
  end record;
  function to_level(v : std_logic_vector) return natural;
end package;

package body bus_pkg is
  function to_level(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity mac_unit is
  port (clk, en : in std_logic;
        req : in req_t;
        rsp : out rsp_t;
        acc : out unsigned(15 downto 0) := (others => '0');
        taps : in std_logic_vector(3 downto 0);
        level : in natural;
        flags : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of mac_unit is
  signal a : unsigned(15 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      rsp.ack <= '0';
      if en = '1' and req.valid = '1' then
        a <= a + resize(req.addr * unsigned(req.data(7 downto 0)), 16) + level;
        rsp.ack <= '1';
      end if;
    end if;
  end process;
  rsp.data <= std_logic_vector(a);
  rsp.err <= '1' when a(15) = '1' else '0';
  acc <= a;
  flags <= taps(0) & taps(3 downto 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal run, gate : std_logic := '0';
  signal valid : std_logic := '0';
  signal addr : unsigned(7 downto 0) := x"00";
  signal data : std_logic_vector(15 downto 0) := x"0000";
  signal ack, err0 : std_logic;
  signal rdata0 : std_logic_vector(15 downto 0);
  signal total_slv : std_logic_vector(15 downto 0);
  signal total_int : integer;
  signal mask : std_logic_vector(7 downto 0) := "00000000";
  signal fl : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  u0 : entity work.mac_unit
    port map (clk => clk,
              en => run and gate,
              req.valid => valid,
              req.addr => addr,
              req.data(15 downto 8) => x"00",
              req.data(7 downto 0) => data(7 downto 0),
              rsp.ack => ack,
              rsp.data => rdata0,
              rsp.err => err0,
              to_integer(acc) => total_int,
              taps => mask(7 downto 4),
              level => to_level(mask(3 downto 0)),
              flags(3 downto 2) => fl(1 downto 0),
              flags(1 downto 0) => fl(7 downto 6));

  u1 : entity work.mac_unit
    port map (clk, '1', req => (valid, addr, data), rsp => open,
              std_logic_vector(acc) => total_slv,
              taps => "1010", level => 0, flags => open);

  process
    variable expect0, expect1 : natural := 0;
  begin
    run <= '1';
    mask <= "10010011";
    for i in 1 to 6 loop
      wait until falling_edge(clk);
      gate <= '1' when i /= 3 else '0';
      valid <= '1';
      addr <= to_unsigned(i, 8);
      data <= std_logic_vector(to_unsigned(i * 3 + 256, 16));
      if i /= 3 then expect0 := expect0 + i * (i * 3) + 2; end if;
      expect1 := expect1 + i * ((i * 3 + 256) mod 256);
    end loop;
    wait until falling_edge(clk);
    valid <= '0';
    wait until falling_edge(clk);
    report "unit 0 total " & integer'image(total_int) & ", unit 1 total " & integer'image(to_integer(unsigned(total_slv)))
      & ", flags " & to_string(fl(7 downto 6)) & to_string(fl(1 downto 0));
    assert total_int = expect0 report "unit 0 expected " & integer'image(expect0) severity error;
    assert to_integer(unsigned(total_slv)) = expect1 report "unit 1 expected " & integer'image(expect1) severity error;
    assert fl(1 downto 0) & fl(7 downto 6) = "1100" report "flag slices" severity error;
    assert to_integer(unsigned(rdata0)) = total_int and err0 = '0' report "record port parts" severity error;
    assert ack = '0' report "ack should drop" severity error;
    done <= true;
    wait;
  end process;
end architecture;
