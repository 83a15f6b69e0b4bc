-- an IP core with a generic type, record 'element and 'subtype, case?, ?=, conditional and selected
-- variable assignments, aggregate targets; its bench forces signals through external names
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package h_ip_pkg is
  type bus_t is record
    addr : std_logic_vector;
    data : std_logic_vector;
    valid : std_logic;
  end record;
  subtype bus32_t is bus_t(addr(7 downto 0), data(31 downto 0));
  type bus_array_t is array (natural range <>) of bus_t;
  type reg_array_t is array (natural range <>) of std_logic_vector;
  subtype regs4_t is reg_array_t(0 to 3)(7 downto 0);
  type state_t is (idle, busy, done);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.h_ip_pkg.all;
entity h_ip_core is
  generic (
    type data_t;
    init_c : data_t;
    width_g : positive := 8
  );
  port (
    clk : in std_logic;
    rst : in std_logic;
    bus_i : in bus32_t;
    sel : in std_logic_vector(1 downto 0);
    din : in data_t;
    dout : out data_t;
    regs : out regs4_t;
    q : out std_logic_vector(width_g - 1 downto 0)
  );
end entity;

architecture rtl of h_ip_core is
  signal held : data_t := init_c;
  signal r : regs4_t := (others => (others => '0'));
  signal state : state_t := idle;
  signal cnt : unsigned(width_g - 1 downto 0) := (others => '0');
  signal a, b : std_logic_vector(3 downto 0);
  signal hi, lo : std_logic;
begin
  process (clk)
    variable v : std_logic_vector(width_g - 1 downto 0);
    variable e : bus_i.data'element;
    variable s : bus_i.addr'subtype;
    variable m : std_logic_vector(3 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= (others => (others => '0'));
        state <= idle;
      else
        case? sel is
          when "1-" => v := (others => '1');
          when "01" => v := std_logic_vector(cnt);
          when others => v := (others => '0');
        end case?;
        v := std_logic_vector(cnt) when sel = "00" else v;
        with sel select m :=
          "0001" when "00",
          "0010" when "01",
          "1111" when others;
        s := bus_i.addr;
        e := '1';
        if (bus_i.valid ?= '1') = '1' then
          r(to_integer(unsigned(bus_i.addr(1 downto 0)))) <= bus_i.data(7 downto 0);
        end if;
        state <= busy when state = idle else done when state = busy else idle;
        cnt <= cnt + 1;
        held <= din;
        q <= v;
        a <= (3 downto 2 => m(1 downto 0), others => '0');
        (hi, lo) <= m(3 downto 2);
      end if;
    end if;
  end process;
  b <= (a(1 downto 0), a(3 downto 2));
  regs <= r;
  dout <= held;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.h_ip_pkg.all;
entity h_ip_tb is
end entity;

architecture tb of h_ip_tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal bus_s : bus32_t := (addr => x"00", data => x"00000000", valid => '0');
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal din, dout : unsigned(3 downto 0);
  signal regs : regs4_t;
  signal q : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.h_ip_core
    generic map (data_t => unsigned(3 downto 0), init_c => "0000")
    port map (clk => clk, rst => rst, bus_i => bus_s, sel => sel, din => din, dout => dout, regs => regs, q => q);
  process
    alias cnt is <<signal .h_ip_tb.dut.cnt : unsigned(7 downto 0)>>;
    alias st is <<signal dut.state : work.h_ip_pkg.state_t>>;
  begin
    din <= x"5";
    wait until rising_edge(clk);
    rst <= '0';
    bus_s <= (addr => x"02", data => x"000000a5", valid => '1');
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    assert regs(2) = x"a5" report "reg2 " & to_hstring(regs(2));
    assert dout = x"5";
    << signal .h_ip_tb.dut.held : unsigned(3 downto 0) >> <= force x"9";
    wait until rising_edge(clk);
    report "forced " & to_hstring(dout) & " cnt " & to_string(to_integer(cnt)) & " " & state_t'image(st);
    << signal .h_ip_tb.dut.held : unsigned(3 downto 0) >> <= release;
    sel <= "1-";
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "q " & to_hstring(q);
    done <= true;
    wait;
  end process;
end architecture;
