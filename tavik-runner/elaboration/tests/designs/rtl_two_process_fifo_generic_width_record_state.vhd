library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A generic-width FIFO in the two-process style, its whole state one record.
entity rec_fifo is
  generic (WIDTH : positive := 12; DEPTH : positive := 8);
  port (clk, rst : in std_logic; wr : in std_logic; wdata : in std_logic_vector(WIDTH - 1 downto 0);
        rd : in std_logic; rdata : out std_logic_vector(WIDTH - 1 downto 0); full, empty : out std_logic);
end entity;

architecture two_process of rec_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  type state_t is record
    mem   : mem_t;
    wptr  : natural range 0 to DEPTH - 1;
    rptr  : natural range 0 to DEPTH - 1;
    count : natural range 0 to DEPTH;
    dout  : std_logic_vector(WIDTH - 1 downto 0);
  end record;
  constant S_INIT : state_t := (mem => (others => (others => '0')), wptr => 0, rptr => 0, count => 0,
                                dout => (others => '0'));
  signal s, sin : state_t := S_INIT;
begin
  comb : process (all)
    variable v : state_t;
  begin
    v := s;
    if rd = '1' and s.count > 0 then
      v.dout := s.mem(s.rptr);
      v.rptr := (s.rptr + 1) mod DEPTH;
      v.count := v.count - 1;
    end if;
    if wr = '1' and s.count < DEPTH then
      v.mem(s.wptr) := wdata;
      v.wptr := (s.wptr + 1) mod DEPTH;
      v.count := v.count + 1;
    end if;
    sin <= v;
    rdata <= s.dout;
    full <= '1' when s.count = DEPTH else '0';
    empty <= '1' when s.count = 0 else '0';
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then s <= S_INIT; else s <= sin; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb is
  generic (CYCLES : positive := 1000);
end entity;

architecture bench of tb is
  signal clk, rst, wr, rd, full, empty : std_logic := '0';
  signal wdata, rdata : std_logic_vector(11 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.rec_fifo port map (clk, rst, wr, wdata, rd, rdata, full, empty);

  process
    variable check : unsigned(11 downto 0) := (others => '0');
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to CYCLES loop
      wr <= '1' when i mod 3 /= 0 else '0';
      rd <= '1' when i mod 2 = 0 else '0';
      wdata <= std_logic_vector(to_unsigned(i mod 4096, 12));
      wait until rising_edge(clk);
      check := (check(10 downto 0) & check(11)) xor unsigned(rdata);
    end loop;
    wr <= '0';
    rd <= '0';
    wait until rising_edge(clk);
    report "check " & to_hstring(check) & " full " & std_logic'image(full) & " empty " & std_logic'image(empty);
    running <= false;
    finish;
  end process;
end architecture;
