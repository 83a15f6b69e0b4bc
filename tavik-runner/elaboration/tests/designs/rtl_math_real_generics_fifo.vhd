-- Synchronous FIFO whose address width, threshold and a sine table are
-- computed from generics through math_real at elaboration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity sync_fifo is
  generic (DEPTH : positive := 12; WIDTH : positive := 8);
  port (
    clk, rst   : in  std_logic;
    wr, rd     : in  std_logic;
    din        : in  std_logic_vector(WIDTH - 1 downto 0);
    dout       : out std_logic_vector(WIDTH - 1 downto 0);
    full, empty, almost_full : out std_logic;
    level      : out unsigned(integer(ceil(log2(real(DEPTH + 1)))) - 1 downto 0)
  );
end entity;

architecture rtl of sync_fifo is
  constant AW : natural := integer(ceil(log2(real(DEPTH))));
  constant ALMOST : natural := integer(floor(0.75 * real(DEPTH)));
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : unsigned(AW - 1 downto 0) := (others => '0');
  signal count : natural range 0 to DEPTH := 0;
begin
  assert false report "AW=" & integer'image(AW) & " ALMOST=" & integer'image(ALMOST)
    & " level bits=" & integer'image(level'length) severity note;

  process (clk)
    variable n : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= (others => '0');
        rp <= (others => '0');
        count <= 0;
      else
        n := count;
        if wr = '1' and count < DEPTH then
          mem(to_integer(wp)) <= din;
          if wp = DEPTH - 1 then wp <= (others => '0'); else wp <= wp + 1; end if;
          n := n + 1;
        end if;
        if rd = '1' and count > 0 then
          if rp = DEPTH - 1 then rp <= (others => '0'); else rp <= rp + 1; end if;
          n := n - 1;
        end if;
        count <= n;
      end if;
    end if;
  end process;

  dout <= mem(to_integer(rp));
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  almost_full <= '1' when count >= ALMOST else '0';
  level <= to_unsigned(count, level'length);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  constant DEPTH : positive := 12;
  constant N_SIN : positive := 16;
  type sin_table is array (0 to N_SIN - 1) of std_logic_vector(7 downto 0);
  function make_sin return sin_table is
    variable t : sin_table;
  begin
    for i in t'range loop
      t(i) := std_logic_vector(to_signed(integer(round(127.0 * sin(MATH_2_PI * real(i) / real(N_SIN)))), 8));
    end loop;
    return t;
  end function;
  constant SINES : sin_table := make_sin;
  signal clk, rst, wr, rd : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0);
  signal full, empty, af : std_logic;
  signal level : unsigned(3 downto 0);
begin
  dut : entity work.sync_fifo generic map (DEPTH => DEPTH, WIDTH => 8)
    port map (clk, rst, wr, rd, din, dout, full, empty, af, level);
  clk <= not clk after 5 ns;

  process
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    wr <= '1';
    for i in 0 to N_SIN - 1 loop
      din <= SINES(i);
      wait until rising_edge(clk);
    end loop;
    wr <= '0';
    wait for 1 ns;
    report "after 16 writes: level " & to_string(level) & " full " & std_logic'image(full)
      & " almost " & std_logic'image(af);
    rd <= '1';
    for i in 0 to DEPTH - 1 loop
      wait for 1 ns;
      assert dout = SINES(i) report "read " & integer'image(i) & " got " & to_hstring(dout) severity error;
      if i mod 4 = 0 then
        report "sample " & integer'image(i) & " = " & integer'image(to_integer(signed(dout)));
      end if;
      wait until rising_edge(clk);
    end loop;
    rd <= '0';
    wait for 1 ns;
    report "drained: empty " & std_logic'image(empty) & " level " & to_string(level);
    report "sqrt(DEPTH) = " & real'image(round(sqrt(real(DEPTH)) * 1000.0) / 1000.0)
      & " cos(pi/3) = " & real'image(round(cos(MATH_PI / 3.0) * 1000.0) / 1000.0);
    std.env.finish;
    wait;
  end process;
end architecture;
