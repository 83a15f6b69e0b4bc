-- A small FIFO library whose misuse is found while the design is elaborated; SCENARIO picks the misuse.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_util is
  type kind_t is (KIND_LUT, KIND_BRAM, KIND_REG);
  subtype depth_t is integer range 2 to 64;
  function exact_log2(n : positive) return natural;
  function depth_list(base : positive; n : natural) return integer_vector;
  constant KIND_NAMES : string;
end package;

package body fifo_util is
  function exact_log2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    assert 2 ** r = n report "exact_log2: " & integer'image(n) & " is not a power of two" severity failure;
    return r;
  end function;

  function depth_list(base : positive; n : natural) return integer_vector is
    variable r : integer_vector(0 to n - 1);
  begin
    for i in r'range loop
      r(i) := base * 2 ** i;
    end loop;
    return r;
  end function;

  constant KIND_NAMES : string := kind_t'image(KIND_LUT) & "," & kind_t'image(KIND_BRAM) & "," & kind_t'image(KIND_REG);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity fifo is
  generic (
    WIDTH : positive;
    DEPTH : depth_t;
    KIND  : kind_t := KIND_LUT;
    AW    : natural := exact_log2(DEPTH)
  );
  port (
    clk   : in  std_logic;
    wr    : in  std_logic;
    rd    : in  std_logic;
    din   : in  std_logic_vector(WIDTH - 1 downto 0);
    dout  : out std_logic_vector(WIDTH - 1 downto 0);
    level : out unsigned(AW downto 0)
  );
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem    : mem_t := (others => (others => '0'));
  signal wp, rp : unsigned(AW - 1 downto 0) := (others => '0');
  signal cnt    : unsigned(AW downto 0) := (others => '0');
begin
  process (clk)
    variable c : unsigned(AW downto 0);
  begin
    if rising_edge(clk) then
      c := cnt;
      if wr = '1' and c < DEPTH then
        mem(to_integer(wp)) <= din;
        wp <= wp + 1;
        c  := c + 1;
      end if;
      if rd = '1' and cnt > 0 then
        rp <= rp + 1;
        c  := c - 1;
      end if;
      cnt <= c;
    end if;
  end process;
  level <= cnt;

  g_kind : case KIND generate
    when KIND_LUT | KIND_BRAM =>
      dout <= mem(to_integer(rp));
    when others =>
      dout <= mem(to_integer(rp)) when cnt > 0 else (others => '0');
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity tb is
  generic (
    SCENARIO : natural := 0;
    KIND     : kind_t  := KIND_BRAM;
    N        : natural := 3;
    BASE     : positive := 4
  );
end entity;

architecture sim of tb is
  constant DEPTHS : integer_vector := depth_list(BASE, N);
  signal clk  : std_logic := '0';
  signal wr   : std_logic := '0';
  signal rd   : std_logic := '0';
  signal din  : std_logic_vector(7 downto 0) := x"00";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  g_fifos : for i in 0 to N - 1 generate
    constant D  : depth_t := DEPTHS(i);
    signal dout : std_logic_vector(7 downto 0);
    signal lvl  : unsigned(exact_log2(D) downto 0);
  begin
    u : entity work.fifo
      generic map (WIDTH => 8, DEPTH => D, KIND => KIND)
      port map (clk => clk, wr => wr, rd => rd, din => din, dout => dout, level => lvl);

    process
    begin
      wait until done;
      wait for i * 1 ns;
      report "fifo" & integer'image(i) & " depth " & integer'image(D) & " level " & integer'image(to_integer(lvl))
        & " head " & to_hstring(dout);
      wait;
    end process;
  end generate;

  g_bad : if SCENARIO = 1 generate
    -- A depth outside depth_t.
    signal dout : std_logic_vector(7 downto 0);
    signal lvl  : unsigned(7 downto 0);
  begin
    u : entity work.fifo
      generic map (WIDTH => 8, DEPTH => BASE * 32, AW => 7)
      port map (clk => clk, wr => wr, rd => rd, din => din, dout => dout, level => lvl);
  elsif s2 : SCENARIO = 2 generate
    -- A depth that is not a power of two.
    signal dout : std_logic_vector(7 downto 0);
    signal lvl  : unsigned(3 downto 0);
  begin
    u : entity work.fifo
      generic map (WIDTH => 8, DEPTH => BASE + 2)
      port map (clk => clk, wr => wr, rd => rd, din => din, dout => dout, level => lvl);
  elsif s3 : SCENARIO = 3 generate
    -- One FIFO more than the depth list holds.
    g_extra : for i in 0 to N generate
      constant D : natural := DEPTHS(i);
    begin
      assert D > 0;
    end generate;
  elsif s4 : SCENARIO = 4 generate
    -- A level port one bit too wide for the FIFO.
    signal dout : std_logic_vector(7 downto 0);
    signal lvl  : unsigned(exact_log2(BASE) + 1 downto 0);
  begin
    u : entity work.fifo
      generic map (WIDTH => 8, DEPTH => BASE)
      port map (clk => clk, wr => wr, rd => rd, din => din, dout => dout, level => lvl);
  end generate;

  process
  begin
    report "kinds " & KIND_NAMES & " using " & kind_t'image(KIND) & " scenario " & integer'image(SCENARIO);
    for k in 1 to 6 loop
      wait until falling_edge(clk);
      wr  <= '1';
      din <= std_logic_vector(to_unsigned(16 * k + k, 8));
    end loop;
    wr <= '0';
    rd <= '1';
    wait until falling_edge(clk);
    rd <= '0';
    wait until falling_edge(clk);
    done <= true;
    wait;
  end process;
end architecture;
