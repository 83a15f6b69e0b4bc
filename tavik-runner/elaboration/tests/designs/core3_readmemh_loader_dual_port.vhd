-- A dual-port RAM whose initial contents come from a Verilog-style memh
-- image, as cores shared between languages ship them: the loader parses
-- "@address" records, several words to a line, "//" comments and
-- underscores inside words (hread), at elaboration. The bench writes the
-- image in its declarative part; port A writes (read-first) while port B
-- reads another word, through a VHDL-93 shared variable as vendor RAM
-- templates write it (analysed in relaxed mode).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity dp_ram is
  generic (INIT_FILE : string; AW : positive := 5; DW : positive := 16);
  port (
    clk : in std_logic;
    we_a : in std_logic;
    addr_a, addr_b : in unsigned(AW - 1 downto 0);
    din_a : in std_logic_vector(DW - 1 downto 0);
    dout_a, dout_b : out std_logic_vector(DW - 1 downto 0));
end entity;

architecture rtl of dp_ram is
  type ram_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);

  impure function read_memh(name : string) return ram_t is
    file f : text open read_mode is name;
    variable l : line;
    variable r : ram_t := (others => (others => '0'));
    variable a : natural := 0;
    variable c : character;
    variable ok : boolean;
    variable word : std_logic_vector(DW - 1 downto 0);
    variable at : std_logic_vector(15 downto 0);
  begin
    while not endfile(f) loop
      readline(f, l);
      loop
        -- skip blanks
        while l'length > 0 and (l(l'left) = ' ' or l(l'left) = HT) loop
          read(l, c);
        end loop;
        exit when l'length = 0;
        exit when l'length >= 2 and l(l'left to l'left + 1) = "//";
        if l(l'left) = '@' then
          read(l, c);
          hread(l, at, ok);
          assert ok report name & ": bad address record" severity error;
          a := to_integer(unsigned(at));
        else
          hread(l, word, ok);
          if not ok then
            report name & ": bad word near address " & integer'image(a) severity error;
            exit;
          end if;
          if a < r'length then
            r(a) := word;
          end if;
          a := a + 1;
        end if;
      end loop;
    end loop;
    return r;
  end function;

  shared variable ram : ram_t := read_memh(INIT_FILE);
begin
  port_a : process (clk)
  begin
    if rising_edge(clk) then
      dout_a <= ram(to_integer(addr_a));
      if we_a = '1' then
        ram(to_integer(addr_a)) := din_a;
      end if;
    end if;
  end process;

  port_b : process (clk)
  begin
    if rising_edge(clk) then
      dout_b <= ram(to_integer(addr_b));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant IMAGE : string := "core3_image.memh";
  impure function write_image return boolean is
    file f : text open write_mode is IMAGE;
    procedure put(s : string) is
      variable l : line;
    begin
      write(l, s);
      writeline(f, l);
    end procedure;
  begin
    put("// boot image");
    put("@0000");
    put("1234 5678   9ABC");
    put("DE_F0 0F_ED // two words with separators");
    put("");
    put("@0010");
    put(HT & "AAAA BBBB");
    put("@001F CCCC");
    return true;
  end function;
  constant READY : boolean := write_image;

  signal clk : std_logic := '0';
  signal we_a : std_logic := '0';
  signal addr_a, addr_b : unsigned(4 downto 0) := (others => '0');
  signal din_a, dout_a, dout_b : std_logic_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  ram : entity work.dp_ram generic map (INIT_FILE => IMAGE) port map (clk, we_a, addr_a, addr_b, din_a, dout_a, dout_b);

  process
    type word_list is array (natural range <>) of std_logic_vector(15 downto 0);
    constant EXPECT : word_list(0 to 4) := (x"1234", x"5678", x"9ABC", x"DEF0", x"0FED");
  begin
    assert READY;
    for i in 0 to 5 loop
      addr_b <= to_unsigned(i, 5);
      wait until rising_edge(clk);
      wait for 1 ns;
      if i < 5 then
        assert dout_b = EXPECT(i) report "word " & integer'image(i) & " = " & to_hstring(dout_b) severity error;
      else
        assert dout_b = x"0000" severity error;
      end if;
    end loop;
    addr_b <= to_unsigned(16, 5);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "word 16 " & to_hstring(dout_b);
    addr_b <= to_unsigned(31, 5);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "word 31 " & to_hstring(dout_b);
    -- A writes word 17 and reads its old value while B reads word 16
    addr_a <= to_unsigned(17, 5);
    addr_b <= to_unsigned(16, 5);
    din_a <= x"7777";
    we_a <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    we_a <= '0';
    report "write cycle: A read " & to_hstring(dout_a) & ", B read " & to_hstring(dout_b);
    addr_b <= to_unsigned(17, 5);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "after: A " & to_hstring(dout_a) & ", B " & to_hstring(dout_b);
    assert dout_a = x"7777" and dout_b = x"7777" severity error;
    done <= true;
    wait;
  end process;
end architecture;
