-- An older style synchronous RAM indexed with conv_integer, a bench that
-- writes hex test vectors with std_logic_textio first and then reads them
-- back with hread/read to drive the RAM and check its output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity ram16x8 is
  port (clk : in std_logic;
        we : in std_logic;
        addr : in std_logic_vector(3 downto 0);
        din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(7 downto 0));
end ram16x8;

architecture behav of ram16x8 is
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => (others => '0'));
begin
  process
  begin
    wait until clk'event and clk = '1';
    if we = '1' then
      mem(conv_integer(addr)) <= din;
    end if;
    dout <= mem(conv_integer(addr));
  end process;
end behav;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture test of tb is
  component ram16x8
    port (clk : in std_logic;
          we : in std_logic;
          addr : in std_logic_vector(3 downto 0);
          din : in std_logic_vector(7 downto 0);
          dout : out std_logic_vector(7 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := (others => '0');
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
  signal done : boolean := false;
  constant vector_file : string := "ram_vectors.txt";

  function to_unsigned_4 (n : natural) return std_logic_vector is
    variable r : std_logic_vector(3 downto 0);
    variable v : natural := n;
  begin
    for i in r'reverse_range loop
      if v mod 2 = 1 then
        r(i) := '1';
      else
        r(i) := '0';
      end if;
      v := v / 2;
    end loop;
    return r;
  end function;
begin
  dut : ram16x8 port map (clk, we, addr, din, dout);

  clk <= not clk after 5 ns when not done else '0';

  process
    file f : text;
    variable l : line;
    variable a : std_logic_vector(3 downto 0);
    variable d : std_logic_vector(7 downto 0);
    variable w : std_logic;
    variable status : file_open_status;
    variable count, mismatches : natural := 0;
  begin
    file_open(status, f, vector_file, write_mode);
    assert status = open_ok report "cannot write vectors" severity failure;
    for i in 0 to 7 loop
      write(l, std_logic'('1'));
      write(l, ' ');
      hwrite(l, to_unsigned_4(i));
      write(l, ' ');
      hwrite(l, std_logic_vector'(to_unsigned_4(15 - i) & to_unsigned_4(i)));
      writeline(f, l);
    end loop;
    for i in 7 downto 0 loop
      write(l, std_logic'('0'));
      write(l, ' ');
      hwrite(l, to_unsigned_4(i));
      write(l, string'(" "));
      write(l, std_logic_vector'(to_unsigned_4(15 - i) & to_unsigned_4(i)));
      writeline(f, l);
    end loop;
    file_close(f);

    file_open(f, vector_file, read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, w);
      hread(l, a);
      if w = '1' then
        hread(l, d);
      else
        read(l, d);
      end if;
      wait until falling_edge(clk);
      we <= w;
      addr <= a;
      din <= d;
      wait until rising_edge(clk);
      wait for 1 ns;
      if w = '0' then
        count := count + 1;
        if dout /= d then
          mismatches := mismatches + 1;
          write(l, string'("mismatch at "));
          hwrite(l, a);
          report l.all severity error;
          deallocate(l);
        end if;
      end if;
    end loop;
    file_close(f);
    write(l, string'("read back "));
    write(l, count);
    write(l, string'(" words, last "));
    hwrite(l, dout);
    write(l, string'(" = "));
    write(l, dout);
    writeline(output, l);
    report "mismatches: " & integer'image(mismatches);
    done <= true;
    wait;
  end process;
end test;
