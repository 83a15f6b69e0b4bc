library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package gray_pkg is
  function bin2gray(b : unsigned) return unsigned;
  function gray2bin(g : unsigned) return unsigned;
end package;
package body gray_pkg is
  function bin2gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;
  function gray2bin(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'left) := g(g'left);
    for i in g'left - 1 downto g'right loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity sync2 is
  port (clk : in std_logic; d : in unsigned; q : out unsigned);
end entity;
architecture rtl of sync2 is
  signal m : unsigned(d'range) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      m <= d;
      q <= m;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;
entity async_fifo is
  generic (AW : positive := 3; DW : positive := 8);
  port (wclk, wrst, winc : in std_logic; wdata : in std_logic_vector(DW - 1 downto 0); wfull : out std_logic;
        rclk, rrst, rinc : in std_logic; rdata : out std_logic_vector(DW - 1 downto 0); rempty : out std_logic);
end entity;
architecture rtl of async_fifo is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  signal mem : mem_t;
  signal wbin, wgray, rbin, rgray : unsigned(AW downto 0) := (others => '0');
  signal wq_rgray, rq_wgray : unsigned(AW downto 0);
  signal full_i, empty_i : std_logic;
begin
  s_w2r : entity work.sync2 port map (clk => rclk, d => wgray, q => rq_wgray);
  s_r2w : entity work.sync2 port map (wclk, rgray, wq_rgray);
  full_i <= '1' when wgray = (not wq_rgray(AW downto AW - 1)) & wq_rgray(AW - 2 downto 0) else '0';
  empty_i <= '1' when rgray = rq_wgray else '0';
  wfull <= full_i;
  rempty <= empty_i;
  rdata <= mem(to_integer(rbin(AW - 1 downto 0)));

  wr : process (wclk, wrst)
    variable nb : unsigned(AW downto 0);
  begin
    if wrst = '1' then
      wbin <= (others => '0'); wgray <= (others => '0');
    elsif rising_edge(wclk) then
      if winc = '1' and full_i = '0' then
        mem(to_integer(wbin(AW - 1 downto 0))) <= wdata;
        nb := wbin + 1;
        wbin <= nb; wgray <= bin2gray(nb);
      end if;
    end if;
  end process;

  rd : process (rclk, rrst)
    variable nb : unsigned(AW downto 0);
  begin
    if rrst = '1' then
      rbin <= (others => '0'); rgray <= (others => '0');
    elsif rising_edge(rclk) then
      if rinc = '1' and empty_i = '0' then
        nb := rbin + 1;
        rbin <= nb; rgray <= bin2gray(nb);
      end if;
    end if;
  end process;

  chk : process (wclk)
  begin
    if rising_edge(wclk) then
      assert gray2bin(wgray) = wbin report "gray roundtrip broken" severity failure;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  signal wclk, rclk : std_logic := '0';
  signal rst : std_logic := '1';
  signal winc, rinc, wfull, rempty : std_logic := '0';
  signal wdata, rdata : std_logic_vector(9 downto 0);
  signal stop : boolean := false;
  constant TOTAL : natural := 1500;
begin
  wclk <= not wclk after 4 ns when not stop;
  rclk <= not rclk after 7 ns when not stop;
  dut : entity work.async_fifo generic map (AW => 4, DW => 10)
    port map (wclk => wclk, wrst => rst, winc => winc, wdata => wdata, wfull => wfull,
              rclk => rclk, rrst => rst, rinc => rinc, rdata => rdata, rempty => rempty);

  writer : process
    variable s1, s2 : positive := 3;
    variable r : real;
    variable n : natural := 0;
    variable stalls : natural := 0;
  begin
    wait for 30 ns;
    wait until falling_edge(wclk);
    rst <= '0';
    while n < TOTAL loop
      wait until rising_edge(wclk);
      if winc = '1' and wfull = '0' then n := n + 1; end if;
      if wfull = '1' then stalls := stalls + 1; end if;
      uniform(s1, s2, r);
      if n < TOTAL and r < 0.8 then
        winc <= '1'; wdata <= std_logic_vector(to_unsigned((n * 37) mod 1024, 10));
      else
        winc <= '0';
      end if;
    end loop;
    winc <= '0';
    report "writer done, full stalls " & integer'image(stalls);
    wait;
  end process;

  reader : process
    variable s1, s2 : positive := 11;
    variable r : real;
    variable n, errs, empties : natural := 0;
  begin
    wait until rst = '0';
    while n < TOTAL loop
      wait until rising_edge(rclk);
      if rinc = '1' and rempty = '0' then
        if to_integer(unsigned(rdata)) /= (n * 37) mod 1024 then
          errs := errs + 1;
          report "word " & integer'image(n) & " = " & integer'image(to_integer(unsigned(rdata))) severity error;
        end if;
        n := n + 1;
      end if;
      if rempty = '1' then empties := empties + 1; end if;
      uniform(s1, s2, r);
      rinc <= '1' when r < 0.9 else '0';
    end loop;
    report "reader done: " & integer'image(n) & " words, " & integer'image(errs) & " errors, empty cycles " & integer'image(empties) & " at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
