library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- CRC-8 (polynomial x^8 + x^2 + x + 1), one bit per clock.
entity crc8_serial is
  port (clk, clear, en, bit_in : in std_logic; crc : out std_logic_vector(7 downto 0));
end entity crc8_serial;

architecture rtl of crc8_serial is
  signal r : std_logic_vector(7 downto 0) := (others => '0');
begin
  crc <= r;
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if clear = '1' then
        r <= (others => '0');
      elsif en = '1' then
        fb := r(7) xor bit_in;
        r <= r(6 downto 0) & '0';
        r(0) <= fb;
        r(1) <= r(0) xor fb;
        r(2) <= r(1) xor fb;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);

  function crc8_byte(crc : std_logic_vector(7 downto 0); data : std_logic_vector(7 downto 0))
    return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := crc;
    variable fb : std_logic;
  begin
    for i in 7 downto 0 loop
      fb := c(7) xor data(i);
      c := c(6 downto 0) & '0';
      if fb = '1' then
        c := c xor x"07";
      end if;
    end loop;
    return c;
  end function crc8_byte;

  function crc8(msg : byte_array) return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := x"00";
  begin
    for i in msg'range loop
      c := crc8_byte(c, msg(i));
    end loop;
    return c;
  end function crc8;

  function to_bytes(s : string) return byte_array is
    variable r : byte_array(0 to s'length - 1);
  begin
    for i in s'range loop
      r(i - s'left) := std_logic_vector(to_unsigned(character'pos(s(i)), 8));
    end loop;
    return r;
  end function to_bytes;

  constant CHECK_VALUE : std_logic_vector(7 downto 0) := crc8(to_bytes("123456789"));

  signal clk : std_logic := '0';
  signal clear, en, bit_in : std_logic := '0';
  signal crc : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  dut : entity work.crc8_serial port map (clk, clear, en, bit_in, crc);

  process
    procedure shift_message(msg : byte_array) is
    begin
      clear <= '1';
      wait until rising_edge(clk);
      clear <= '0';
      en <= '1';
      for i in msg'range loop
        for b in 7 downto 0 loop
          bit_in <= msg(i)(b);
          wait until rising_edge(clk);
        end loop;
      end loop;
      en <= '0';
      wait until rising_edge(clk);
    end procedure shift_message;

    type msg_list is array (natural range <>) of string(1 to 5);
    constant messages : msg_list := ("hello", "VHDL!", "00000", "zzzzz");
  begin
    report "check value of ""123456789"": x" & to_hstring(CHECK_VALUE);
    assert CHECK_VALUE = x"F4" report "check value wrong" severity error;
    for m in messages'range loop
      shift_message(to_bytes(messages(m)));
      report messages(m) & ": serial x" & to_hstring(crc) & ", function x"
        & to_hstring(crc8(to_bytes(messages(m))));
      assert crc = crc8(to_bytes(messages(m))) report "serial and parallel differ" severity error;
    end loop;
    -- Appending the CRC gives a remainder of zero.
    shift_message(to_bytes("abc") & crc8(to_bytes("abc")));
    report "residue x" & to_hstring(crc);
    stop <= true;
    wait;
  end process;
end architecture sim;
