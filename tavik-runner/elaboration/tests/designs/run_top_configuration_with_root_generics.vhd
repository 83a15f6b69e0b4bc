library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_pkg is
  type fifo_status_t is record
    full  : std_logic;
    empty : std_logic;
    count : natural;
  end record;
  function clog2(n : positive) return natural;
end package;

package body fifo_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_pkg.all;

entity fifo is
  generic (DEPTH : positive := 8; WIDTH : positive := 8);
  port (
    clk, rst : in std_logic;
    wr_en, rd_en : in std_logic;
    din : in std_logic_vector(WIDTH - 1 downto 0);
    dout : out std_logic_vector(WIDTH - 1 downto 0);
    status : out fifo_status_t);
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal rd_ptr, wr_ptr : unsigned(clog2(DEPTH) - 1 downto 0) := (others => '0');
  signal count : natural range 0 to DEPTH := 0;
begin
  status.full <= '1' when count = DEPTH else '0';
  status.empty <= '1' when count = 0 else '0';
  status.count <= count;
  process (clk)
    variable next_count : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd_ptr <= (others => '0');
        wr_ptr <= (others => '0');
        count <= 0;
      else
        next_count := count;
        if wr_en = '1' and count < DEPTH then
          mem(to_integer(wr_ptr)) <= din;
          wr_ptr <= wr_ptr + 1;
          next_count := next_count + 1;
        end if;
        if rd_en = '1' and count > 0 then
          dout <= mem(to_integer(rd_ptr));
          rd_ptr <= rd_ptr + 1;
          next_count := next_count - 1;
        end if;
        count <= next_count;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.fifo_pkg.all;

entity tb is
  generic (DEPTH : positive := 4; WIDTH : positive := 8; N_WORDS : natural := 6; SEED : natural := 1);
end entity;

architecture test of tb is
  component fifo is
    generic (DEPTH : positive := 8; WIDTH : positive := 8);
    port (
      clk, rst : in std_logic;
      wr_en, rd_en : in std_logic;
      din : in std_logic_vector(WIDTH - 1 downto 0);
      dout : out std_logic_vector(WIDTH - 1 downto 0);
      status : out fifo_status_t);
  end component;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr_en, rd_en : std_logic := '0';
  signal din, dout : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal status : fifo_status_t;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  u_fifo : fifo generic map (DEPTH => DEPTH, WIDTH => WIDTH)
    port map (clk, rst, wr_en, rd_en, din, dout, status);

  process
    variable l : line;
    variable expected : natural := SEED;
    variable written : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 0 to N_WORDS - 1 loop
      din <= std_logic_vector(to_unsigned((SEED + i) mod 2 ** WIDTH, WIDTH));
      wr_en <= '1';
      wait until rising_edge(clk);
      if status.full = '0' then
        written := written + 1;
      end if;
    end loop;
    wr_en <= '0';
    wait until rising_edge(clk);
    write(l, string'("count=") & integer'image(status.count) & " full=" & std_logic'image(status.full));
    writeline(output, l);
    while status.empty = '0' loop
      rd_en <= '1';
      wait until rising_edge(clk);
      rd_en <= '0';
      wait until rising_edge(clk);
      write(l, string'("read "));
      write(l, to_integer(unsigned(dout)));
      writeline(output, l);
      assert to_integer(unsigned(dout)) = expected mod 2 ** WIDTH
        report "expected " & integer'image(expected) severity failure;
      expected := expected + 1;
    end loop;
    running <= false;
    report "done after " & time'image(now);
    wait;
  end process;
end architecture;

configuration tb_deep of tb is
  for test
    for u_fifo : fifo
      use entity work.fifo(rtl) generic map (DEPTH => 16, WIDTH => WIDTH);
    end for;
  end for;
end configuration;
