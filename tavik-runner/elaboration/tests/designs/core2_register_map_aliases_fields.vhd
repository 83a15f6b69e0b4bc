-- Peripheral control register with fields named by aliases and ranges held in constants, a
-- read-modify-write bus, write-one-to-clear status bits and a field-extraction function over 'range
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regmap_pkg is
  subtype field_range is natural range 0 to 31;
  type field_t is record
    hi, lo : field_range;
  end record;
  constant F_ENABLE : field_t := (0, 0);
  constant F_MODE   : field_t := (3, 1);
  constant F_DIV    : field_t := (15, 8);
  constant F_IRQ_EN : field_t := (23, 20);
  function get(reg : std_logic_vector(31 downto 0); f : field_t) return std_logic_vector;
  function put(reg : std_logic_vector(31 downto 0); f : field_t; v : std_logic_vector) return std_logic_vector;
  subtype ctrl_mode is std_logic_vector(F_MODE.hi - F_MODE.lo downto 0);
end package;

package body regmap_pkg is
  function get(reg : std_logic_vector(31 downto 0); f : field_t) return std_logic_vector is
  begin
    return reg(f.hi downto f.lo);
  end function;

  function put(reg : std_logic_vector(31 downto 0); f : field_t; v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(31 downto 0) := reg;
  begin
    assert v'length = f.hi - f.lo + 1 report "field width" severity failure;
    r(f.hi downto f.lo) := v;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity periph is
  port (clk, rst : in std_logic;
        wr, rd : in std_logic; addr : in unsigned(3 downto 0); wdata : in std_logic_vector(31 downto 0);
        rdata : out std_logic_vector(31 downto 0);
        event_in : in std_logic_vector(3 downto 0); irq : out std_logic);
end entity;

architecture rtl of periph is
  signal ctrl : std_logic_vector(31 downto 0) := (others => '0');
  signal status : std_logic_vector(31 downto 0) := (others => '0');
  alias enable : std_logic is ctrl(F_ENABLE.lo);
  alias mode : std_logic_vector(F_MODE.hi downto F_MODE.lo) is ctrl(F_MODE.hi downto F_MODE.lo);
  alias divider : std_logic_vector(7 downto 0) is ctrl(F_DIV.hi downto F_DIV.lo);
  alias irq_en is ctrl(F_IRQ_EN.hi downto F_IRQ_EN.lo);
  alias pending : std_logic_vector(3 downto 0) is status(3 downto 0);
  alias overflow : std_logic is status(31);
  signal tick_count : unsigned(7 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ctrl <= (others => '0'); status <= (others => '0');
      else
        -- events latch while enabled; a write of ones clears them
        if enable = '1' then
          for i in pending'range loop
            if event_in(i) = '1' then
              if pending(i) = '1' then overflow <= '1'; end if;
              pending(i) <= '1';
            end if;
          end loop;
        end if;
        if wr = '1' then
          case to_integer(addr) is
            when 0 => ctrl <= wdata;
            when 1 =>
              pending <= pending and not wdata(pending'range);
              if wdata(31) = '1' then overflow <= '0'; end if;
            when 2 => divider <= wdata(7 downto 0);
            when others => null;
          end case;
        end if;
      end if;
    end if;
  end process;

  irq <= or (pending and irq_en);

  with to_integer(addr) select rdata <=
    ctrl when 0,
    status when 1,
    x"000000" & divider when 2,
    x"0000000" & '0' & mode when 3,
    x"DEADBEEF" when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regmap_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, wr, rd : std_logic := '0';
  signal addr : unsigned(3 downto 0) := x"0";
  signal wdata, rdata : std_logic_vector(31 downto 0) := (others => '0');
  signal events : std_logic_vector(3 downto 0) := "0000";
  signal irq : std_logic;
begin
  dut : entity work.periph port map (clk, rst, wr, rd, addr, wdata, rdata, events, irq);

  process
    procedure cycle is
    begin
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end procedure;
    procedure write(a : natural; d : std_logic_vector(31 downto 0)) is
    begin
      addr <= to_unsigned(a, 4); wdata <= d; wr <= '1';
      cycle;
      wr <= '0';
    end procedure;
    procedure read(a : natural; d : out std_logic_vector(31 downto 0)) is
    begin
      addr <= to_unsigned(a, 4);
      wait for 1 ns;
      d := rdata;
    end procedure;
    variable v : std_logic_vector(31 downto 0);
  begin
    rst <= '1'; cycle; rst <= '0';
    -- read-modify-write of single fields
    read(0, v);
    v := put(v, F_ENABLE, "1");
    v := put(v, F_MODE, "101");
    v := put(v, F_IRQ_EN, "0110");
    write(0, v);
    write(2, x"000000A5");
    read(0, v);
    report "ctrl " & to_hstring(v) & " mode " & to_string(get(v, F_MODE)) & " div " & to_hstring(get(v, F_DIV));
    read(3, v);
    assert v(ctrl_mode'range) = "101" report "mode readback " & to_hstring(v) severity error;
    -- events: bit 0 is masked, bit 1 raises the interrupt, a repeat sets overflow
    events <= "0001"; cycle;
    assert irq = '0' report "masked event interrupted" severity error;
    events <= "0010"; cycle;
    events <= "0010"; cycle;
    events <= "0000";
    read(1, v);
    report "status " & to_hstring(v) & " irq " & to_string(irq);
    write(1, x"80000002");
    read(1, v);
    report "after clear " & to_hstring(v) & " irq " & to_string(irq);
    read(9, v);
    report "unmapped " & to_hstring(v) & ", mode field width " & integer'image(ctrl_mode'length);
    wait;
  end process;
end architecture;
