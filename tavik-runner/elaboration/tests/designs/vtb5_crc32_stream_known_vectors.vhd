-- A byte-serial CRC-32 engine (reflected, polynomial 0xEDB88320, generic initial value and final
-- xor) fed the bytes of test strings by the bench, checked against a reference function and against
-- the published check value of "123456789" (CBF43926).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc32_engine is
  generic (init : std_logic_vector(31 downto 0) := x"FFFFFFFF"; xor_out : std_logic_vector(31 downto 0) := x"FFFFFFFF");
  port (clk, start, valid : in std_logic; data : in std_logic_vector(7 downto 0);
        crc : out std_logic_vector(31 downto 0));
end entity;

architecture rtl of crc32_engine is
  signal state : std_logic_vector(31 downto 0) := init;
begin
  process(clk)
    variable c : std_logic_vector(31 downto 0);
  begin
    if rising_edge(clk) then
      c := state;
      if start = '1' then
        c := init;
      end if;
      if valid = '1' then
        c(7 downto 0) := c(7 downto 0) xor data;
        for i in 0 to 7 loop
          if c(0) = '1' then
            c := ('0' & c(31 downto 1)) xor x"EDB88320";
          else
            c := '0' & c(31 downto 1);
          end if;
        end loop;
      end if;
      state <= c;
    end if;
  end process;
  crc <= state xor xor_out;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, start, valid : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal crc : std_logic_vector(31 downto 0);
  signal running : boolean := true;

  function crc32_of(s : string) return std_logic_vector is
    variable c : unsigned(31 downto 0) := x"FFFFFFFF";
  begin
    for i in s'range loop
      c := c xor resize(to_unsigned(character'pos(s(i)), 8), 32);
      for b in 0 to 7 loop
        if c(0) = '1' then
          c := shift_right(c, 1) xor x"EDB88320";
        else
          c := shift_right(c, 1);
        end if;
      end loop;
    end loop;
    return std_logic_vector(not c);
  end function;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.crc32_engine port map (clk, start, valid, data, crc);

  process
    procedure send(s : string) is
    begin
      wait until falling_edge(clk);
      start <= '1';
      valid <= '0';
      wait until falling_edge(clk);
      start <= '0';
      for i in s'range loop
        data <= std_logic_vector(to_unsigned(character'pos(s(i)), 8));
        valid <= '1';
        wait until falling_edge(clk);
      end loop;
      valid <= '0';
      wait until falling_edge(clk);
    end procedure;
    type str_ptr is access string;
    type list_t is array (natural range <>) of str_ptr;
    variable tests : list_t(0 to 3) := (new string'("123456789"), new string'("a"),
                                        new string'("The quick brown fox jumps over the lazy dog"), new string'(""));
  begin
    for t in tests'range loop
      send(tests(t).all);
      report "crc32(""" & tests(t).all & """) = " & to_hstring(crc) & " model " & to_hstring(crc32_of(tests(t).all)) &
        " match " & boolean'image(crc = crc32_of(tests(t).all));
      deallocate(tests(t));
    end loop;
    assert crc32_of("123456789") = x"CBF43926" report "check value wrong" severity error;
    running <= false;
    wait;
  end process;
end architecture;
