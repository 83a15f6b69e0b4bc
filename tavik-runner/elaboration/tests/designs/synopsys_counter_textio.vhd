-- Old-style counters and an LFSR with std_logic_unsigned, std_logic_arith
-- conversions, std_logic_textio output and a TEXTIO stimulus file that the
-- test bench writes first and then reads.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity updown_counter is
  generic (WIDTH : integer := 8);
  port (clk : in std_logic;
        reset : in std_logic;
        load : in std_logic;
        up : in std_logic;
        d : in std_logic_vector(WIDTH-1 downto 0);
        q : out std_logic_vector(WIDTH-1 downto 0);
        tc : out std_logic);
end updown_counter;

architecture behavioral of updown_counter is
  signal count : std_logic_vector(WIDTH-1 downto 0);
begin
  process (clk, reset)
  begin
    if reset = '1' then
      count <= (others => '0');
    elsif clk'event and clk = '1' then
      if load = '1' then
        count <= d;
      elsif up = '1' then
        count <= count + '1';
      else
        count <= count - 1;
      end if;
    end if;
  end process;
  q <= count;
  tc <= '1' when (up = '1' and count = conv_std_logic_vector(2**WIDTH - 1, WIDTH)) or
                 (up = '0' and count = 0) else '0';
end behavioral;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity lfsr is
  generic (SEED : integer := 1);
  port (clk, en : in std_logic; rnd : out std_logic_vector(15 downto 0));
end lfsr;

architecture rtl of lfsr is
  signal r : std_logic_vector(15 downto 0) := conv_std_logic_vector(SEED, 16);
begin
  process (clk)
    variable fb : std_logic;
  begin
    if clk'event and clk = '1' then
      if en = '1' then
        fb := r(15) xor r(13) xor r(12) xor r(10);
        r <= r(14 downto 0) & fb;
      end if;
    end if;
  end process;
  rnd <= r;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture test of tb is
  component updown_counter
    generic (WIDTH : integer := 8);
    port (clk : in std_logic;
          reset : in std_logic;
          load : in std_logic;
          up : in std_logic;
          d : in std_logic_vector(WIDTH-1 downto 0);
          q : out std_logic_vector(WIDTH-1 downto 0);
          tc : out std_logic);
  end component;
  component lfsr
    generic (SEED : integer := 1);
    port (clk, en : in std_logic; rnd : out std_logic_vector(15 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal reset : std_logic := '1';
  signal load, up, tc, en : std_logic := '0';
  signal d, q : std_logic_vector(3 downto 0) := (others => '0');
  signal rnd : std_logic_vector(15 downto 0);
  signal finished : boolean := false;
  constant stim_file : string := "stimulus.txt";
begin
  clk <= not clk after 5 ns when not finished else '0';

  uut : updown_counter generic map (4) port map (clk, reset, load, up, d, q, tc);
  gen : lfsr generic map (16#ACE1#) port map (clk, en, rnd);

  make_file : process
    file f : text open write_mode is stim_file;
    variable l : line;
  begin
    -- cycles, load, up, value
    write(l, string'("3 0 1 0000")); writeline(f, l);
    write(l, string'("1 1 1 1101")); writeline(f, l);
    write(l, string'("4 0 1 0000")); writeline(f, l);
    write(l, string'("2 0 0 0000")); writeline(f, l);
    file_close(f);
    wait;
  end process;

  stimulus : process
    file f : text;
    variable l, o : line;
    variable cycles : integer;
    variable ld, dir : std_logic;
    variable value : std_logic_vector(3 downto 0);
    variable status : file_open_status;
    variable total : integer := 0;
  begin
    wait for 1 ns;
    file_open(status, f, stim_file, read_mode);
    assert status = open_ok report "cannot open " & stim_file severity failure;
    wait for 10 ns;
    reset <= '0';
    en <= '1';
    while not endfile(f) loop
      readline(f, l);
      read(l, cycles);
      read(l, ld);
      read(l, dir);
      read(l, value);
      load <= ld;
      up <= dir;
      d <= value;
      for i in 1 to cycles loop
        wait until clk'event and clk = '1';
        total := total + 1;
      end loop;
      wait for 1 ns;
      write(o, string'("after "));
      write(o, total);
      write(o, string'(" cycles q="));
      write(o, q);
      write(o, string'(" hex="));
      hwrite(o, q);
      write(o, string'(" tc="));
      write(o, tc);
      write(o, string'(" rnd="));
      hwrite(o, rnd);
      writeline(output, o);
    end loop;
    file_close(f);
    assert q = "1111" report "counter ended at " & integer'image(conv_integer(q)) severity error;
    assert conv_integer(unsigned(rnd)) /= 0 severity error;
    finished <= true;
    wait;
  end process;
end test;
