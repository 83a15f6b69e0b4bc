-- A GPIO block with per-pin direction, edge and level interrupt modes,
-- written with ieee.numeric_std_unsigned (arithmetic and to_integer on
-- std_logic_vector); the pins are inout with 'Z' when configured as inputs.
-- The bench drives random pin activity from math_real's uniform and keeps a
-- model of the interrupt status register.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity gpio is
  generic (N : positive := 8);
  port (
    clk, rst : in std_logic;
    wr : in std_logic;
    addr : in std_logic_vector(2 downto 0);
    wdata : in std_logic_vector(N - 1 downto 0);
    rdata : out std_logic_vector(N - 1 downto 0);
    pins : inout std_logic_vector(N - 1 downto 0);
    irq : out std_logic);
end entity;

architecture rtl of gpio is
  -- 0 out, 1 dir (1 = output), 2 in (read only), 3 irq enable, 4 edge mode (1 = rising edge, 0 = high level),
  -- 5 status (write 1 to clear), 6 edge counter (read only)
  signal dout, dir, ien, mode, status : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal sync1, sync2, prev : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal edges : std_logic_vector(N - 1 downto 0) := (others => '0');
begin
  drive : for i in 0 to N - 1 generate
    pins(i) <= dout(i) when dir(i) = '1' else 'Z';
  end generate;

  process (clk)
    variable rise, hit : std_logic_vector(N - 1 downto 0);
  begin
    if rising_edge(clk) then
      sync1 <= to_x01(pins);
      sync2 <= sync1;
      prev <= sync2;
      rise := sync2 and not prev;
      hit := ((rise and mode) or (sync2 and not mode)) and ien;
      if rise /= 0 then
        edges <= edges + 1;
      end if;
      if rst = '1' then
        dout <= (others => '0');
        dir <= (others => '0');
        ien <= (others => '0');
        mode <= (others => '0');
        status <= (others => '0');
        edges <= (others => '0');
      elsif wr = '1' then
        case to_integer(addr) is
          when 0 => dout <= wdata;
          when 1 => dir <= wdata;
          when 3 => ien <= wdata;
          when 4 => mode <= wdata;
          when 5 => status <= (status and not wdata) or hit;
          when others => null;
        end case;
      else
        status <= status or hit;
      end if;
    end if;
  end process;

  with to_integer(addr) select rdata <=
    dout when 0,
    dir when 1,
    sync2 when 2,
    ien when 3,
    mode when 4,
    status when 5,
    edges when 6,
    (others => '0') when others;
  irq <= '1' when status /= 0 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr : std_logic := '0';
  signal addr : std_logic_vector(2 downto 0) := "000";
  signal wdata, rdata : std_logic_vector(7 downto 0) := (others => '0');
  signal pins : std_logic_vector(7 downto 0);
  signal irq : std_logic;
  signal ext : std_logic_vector(3 downto 0) := "0000";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.gpio port map (clk, rst, wr, addr, wdata, rdata, pins, irq);
  -- the outside world drives the low nibble; the high nibble is pulled down
  pins(3 downto 0) <= ext;
  pins(7 downto 4) <= "LLLL";

  process
    procedure write_reg(a : natural; v : std_logic_vector(7 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= to_slv(a, 3);
      wdata <= v;
      wr <= '1';
      wait until falling_edge(clk);
      wr <= '0';
    end procedure;
    procedure read_reg(a : natural; v : out std_logic_vector(7 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= to_slv(a, 3);
      wait for 1 ns;
      v := rdata;
    end procedure;
    variable s1, s2 : positive := 42;
    variable r : real;
    variable v : std_logic_vector(7 downto 0);
    variable irqs : natural := 0;
  begin
    wait for 22 ns;
    rst <= '0';
    write_reg(1, x"F0");          -- high nibble outputs
    write_reg(0, x"A0");
    wait until falling_edge(clk);   -- two synchroniser stages
    wait until falling_edge(clk);
    read_reg(2, v);
    report "pins seen " & to_hstring(v) & ", resolved " & to_string(pins);
    assert v = x"A0" severity error;
    write_reg(4, x"03");          -- pins 0 and 1 edge mode, 2 and 3 level mode
    write_reg(3, x"0D");          -- enable pins 0, 2, 3
    for i in 1 to 30 loop
      uniform(s1, s2, r);
      ext <= to_slv(integer(trunc(r * 4.0)), 4) and "0011";   -- only the edge pins toggle
      wait until falling_edge(clk);
      wait until falling_edge(clk);
      if irq = '1' then
        irqs := irqs + 1;
        read_reg(5, v);
        assert (v and x"F2") = x"00" report "status of a disabled pin: " & to_hstring(v) severity error;
        write_reg(5, v);           -- clear
      end if;
    end loop;
    read_reg(6, v);
    report integer'image(irqs) & " interrupts, " & integer'image(to_integer(v)) & " rising edges counted";
    -- a level interrupt stays pending while the pin is high
    ext <= "0100";
    for i in 1 to 4 loop
      wait until falling_edge(clk);
    end loop;
    write_reg(5, x"FF");
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    assert irq = '1' report "level interrupt should re-assert" severity error;
    read_reg(5, v);
    report "level status " & to_hstring(v);
    done <= true;
    wait;
  end process;
end architecture;
