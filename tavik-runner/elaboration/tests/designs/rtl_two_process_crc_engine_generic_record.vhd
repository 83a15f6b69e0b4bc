library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Two-process style: one record of registers, a combinational process over a variable copy.
entity crc_engine is
  generic (POLY : std_logic_vector(15 downto 0) := x"1021"; HIST : positive := 4);
  port (clk, rst : in std_logic; start : in std_logic; din : in std_logic_vector(7 downto 0);
        valid : in std_logic; crc : out std_logic_vector(15 downto 0); done : out std_logic);
end entity;

architecture two_process of crc_engine is
  type state_t is (IDLE, SHIFT, FINISH);
  type hist_t is array (0 to HIST - 1) of std_logic_vector(7 downto 0);
  type reg_t is record
    state : state_t;
    crc   : std_logic_vector(15 downto 0);
    data  : std_logic_vector(7 downto 0);
    bit_n : natural range 0 to 7;
    hist  : hist_t;
    count : unsigned(15 downto 0);
    done  : std_logic;
  end record;
  constant R_INIT : reg_t := (state => IDLE, crc => x"FFFF", data => x"00", bit_n => 0,
                              hist => (others => x"00"), count => (others => '0'), done => '0');
  signal r, rin : reg_t := R_INIT;
begin
  comb : process (all)
    variable v : reg_t;
    variable fb : std_logic;
  begin
    v := r;
    v.done := '0';
    case r.state is
      when IDLE =>
        if start = '1' then
          v.crc := x"FFFF";
          v.count := (others => '0');
        end if;
        if valid = '1' then
          v.data := din;
          v.bit_n := 7;
          v.hist := din & r.hist(0 to HIST - 2);
          v.state := SHIFT;
        end if;
      when SHIFT =>
        fb := r.crc(15) xor r.data(r.bit_n);
        v.crc := r.crc(14 downto 0) & '0';
        if fb = '1' then
          v.crc := v.crc xor POLY;
        end if;
        if r.bit_n = 0 then
          v.state := FINISH;
        else
          v.bit_n := r.bit_n - 1;
        end if;
      when FINISH =>
        v.count := r.count + 1;
        v.done := '1';
        v.state := IDLE;
    end case;
    rin <= v;
    crc <= r.crc;
    done <= r.done;
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= R_INIT;
      else
        r <= rin;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb is
  generic (BYTES : positive := 9; ROUNDS : positive := 1);
end entity;

architecture bench of tb is
  signal clk, rst, start, valid, done : std_logic := '0';
  signal din : std_logic_vector(7 downto 0);
  signal crc : std_logic_vector(15 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.crc_engine port map (clk, rst, start, din, valid, crc, done);

  process
    constant MSG : string := "123456789";
    variable c : std_logic_vector(15 downto 0);
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for round in 1 to ROUNDS loop
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      for i in 0 to BYTES - 1 loop
        din <= std_logic_vector(to_unsigned(character'pos(MSG(i mod MSG'length + 1)), 8));
        valid <= '1';
        wait until rising_edge(clk);
        valid <= '0';
        wait until rising_edge(clk) and done = '1';
      end loop;
      c := crc;
    end loop;
    wait until rising_edge(clk);
    report "crc-ccitt " & to_hstring(crc) & " after " & integer'image(ROUNDS) & " rounds";
    running <= false;
    finish;
  end process;
end architecture;
