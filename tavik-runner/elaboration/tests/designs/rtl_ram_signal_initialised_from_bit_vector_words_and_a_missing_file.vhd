library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package mem_init_pkg is
  type word_array is array (natural range <>) of std_logic_vector(15 downto 0);
  impure function load_bin(name : string; depth : positive) return word_array;
  impure function make_bin(name : string; depth : positive; mult : integer) return boolean;
end package;

package body mem_init_pkg is
  impure function load_bin(name : string; depth : positive) return word_array is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable bv : bit_vector(15 downto 0);
    variable ok : boolean;
    variable r : word_array(0 to depth - 1) := (others => (others => 'U'));
    variable n : natural := 0;
    variable ch : character;
  begin
    file_open(st, f, name, read_mode);
    if st /= open_ok then
      report "cannot open " & name & ": " & file_open_status'image(st) severity warning;
      return r;
    end if;
    while not endfile(f) loop
      readline(f, l);
      -- several words a line, separated by blanks; the rest of a line after "@" is skipped
      loop
        while l'length > 0 and (l(l'left) = ' ' or l(l'left) = HT) loop
          read(l, ch);  -- drop one character
        end loop;
        exit when l'length = 0;
        if l(l'left) = '@' then
          deallocate(l);
          exit;
        end if;
        read(l, bv, ok);
        assert ok report "bad word in " & name severity error;
        exit when not ok;
        r(n) := to_stdlogicvector(bv);
        n := n + 1;
      end loop;
    end loop;
    file_close(f);
    report "loaded " & integer'image(n) & " words from " & name;
    return r;
  end function;

  impure function make_bin(name : string; depth : positive; mult : integer) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    for i in 0 to depth - 1 loop
      write(l, to_bitvector(std_logic_vector(to_unsigned((i * mult) mod 65536, 16))));
      if i mod 4 = 3 then
        writeline(f, l);
      else
        write(l, ' ');
      end if;
    end loop;
    writeline(f, l);
    file_close(f);
    return true;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_init_pkg.all;

entity ram_sp is
  generic (DEPTH : positive := 16; INIT : string := "ram.bin");
  port (
    clk : in std_logic;
    we  : in std_logic;
    a   : in unsigned;
    d   : in std_logic_vector(15 downto 0);
    q   : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of ram_sp is
  signal ram : word_array(0 to DEPTH - 1) := load_bin(INIT, DEPTH);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        ram(to_integer(a)) <= d;
      end if;
      q <= ram(to_integer(a));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_init_pkg.all;

entity tb is
  generic (DEPTH : positive := 10; MULT : integer := 1001; FILE_NAME : string := "ram.bin");
end entity;

architecture sim of tb is
  constant made : boolean := make_bin(FILE_NAME, DEPTH, MULT);
  signal clk, we : std_logic := '0';
  signal a : unsigned(3 downto 0) := (others => '0');
  signal d, q, q2 : std_logic_vector(15 downto 0) := (others => '0');
  signal fin : boolean := false;
begin
  clk <= not clk after 5 ns when not fin;
  dut : entity work.ram_sp generic map (16, FILE_NAME) port map (clk, we, a, d, q);
  missing : entity work.ram_sp generic map (4, "no_such_file.bin") port map (clk, '0', a(1 downto 0), d, q2);

  process
  begin
    for i in 0 to 15 loop
      a <= to_unsigned(i, 4);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "word " & integer'image(i) & " = " & to_hstring(q);
    end loop;
    we <= '1';
    a <= x"3";
    d <= x"BEEF";
    wait until rising_edge(clk);
    we <= '0';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "after write " & to_hstring(q) & " missing file word " & to_string(q2);
    fin <= true;
    wait;
  end process;
end architecture;
