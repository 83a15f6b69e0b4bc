-- A bit-serial CRC-16/CCITT DUT (an LFSR clocked per bit) checked against a byte-wise reference
-- function on several messages, including the empty message and the standard "123456789" check
-- string; the bench also checks the residue property after appending the CRC and prints each result
-- with to_hstring and its integer value.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc16 is
  port (clk, init, en, din : in std_logic; crc : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of crc16 is
  signal r : std_logic_vector(15 downto 0) := x"FFFF";
begin
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if init = '1' then
        r <= x"FFFF";
      elsif en = '1' then
        fb := r(15) xor din;
        r <= (r(14 downto 0) & '0') xor (x"1021" and (15 downto 0 => fb));
      end if;
    end if;
  end process;
  crc <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, init, en, din : std_logic := '0';
  signal crc : std_logic_vector(15 downto 0);
  signal running : boolean := true;

  function crc_ref(msg : string) return std_logic_vector is
    variable r : unsigned(15 downto 0) := x"FFFF";
    variable b : unsigned(7 downto 0);
  begin
    for i in msg'range loop
      b := to_unsigned(character'pos(msg(i)), 8);
      r := r xor (b & x"00");
      for k in 1 to 8 loop
        if r(15) = '1' then
          r := shift_left(r, 1) xor x"1021";
        else
          r := shift_left(r, 1);
        end if;
      end loop;
    end loop;
    return std_logic_vector(r);
  end function;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.crc16 port map (clk, init, en, din, crc);

  main : process
    type messages_t is array (natural range <>) of string(1 to 9);
    constant messages : messages_t := ("123456789", "abcdefghi", (others => NUL), "ZZZZZZZZZ");
    procedure shift_byte(b : std_logic_vector(7 downto 0)) is
    begin
      for k in 7 downto 0 loop
        din <= b(k);
        en <= '1';
        wait until rising_edge(clk);
      end loop;
      en <= '0';
    end procedure;
    procedure run(msg : string; check_residue : boolean) is
      variable expected, result : std_logic_vector(15 downto 0);
    begin
      init <= '1';
      wait until rising_edge(clk);
      init <= '0';
      for i in msg'range loop
        shift_byte(std_logic_vector(to_unsigned(character'pos(msg(i)), 8)));
      end loop;
      wait for 1 ns;
      result := crc;
      expected := crc_ref(msg);
      report "crc(""" & msg & """) len " & integer'image(msg'length) & " = " & to_hstring(result) & " (" &
        integer'image(to_integer(unsigned(result))) & ") reference " & to_hstring(expected);
      assert result = expected report "crc mismatch" severity error;
      if check_residue then
        shift_byte(result(15 downto 8));
        shift_byte(result(7 downto 0));
        wait for 1 ns;
        report "  residue after appending the crc " & to_hstring(crc);
      end if;
    end procedure;
  begin
    for m in messages'range loop
      run(messages(m), m = 0);
    end loop;
    run("", false);
    run("A", true);
    running <= false;
    wait;
  end process;
end architecture;
