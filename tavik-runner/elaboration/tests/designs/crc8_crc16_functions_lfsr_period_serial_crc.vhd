-- A Fibonacci LFSR of generic taps beside a CRC-8 and a CRC-16/CCITT computed in functions with variable
-- loops over the message bytes and bits; a serial CRC register fed bit by bit must agree.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);

  function crc8(data : byte_array; poly : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable crc : std_logic_vector(7 downto 0) := (others => '0');
  begin
    for i in data'range loop
      crc := crc xor data(i);
      for b in 0 to 7 loop
        if crc(7) = '1' then
          crc := (crc(6 downto 0) & '0') xor poly;
        else
          crc := crc(6 downto 0) & '0';
        end if;
      end loop;
    end loop;
    return crc;
  end function;

  function crc16_ccitt(data : byte_array) return std_logic_vector is
    variable crc : unsigned(15 downto 0) := x"FFFF";
    variable n : natural := data'length;
  begin
    for i in 0 to n - 1 loop
      crc := crc xor shift_left(resize(unsigned(data(data'low + i)), 16), 8);
      for b in 1 to 8 loop
        if crc(15) = '1' then
          crc := shift_left(crc, 1) xor x"1021";
        else
          crc := shift_left(crc, 1);
        end if;
      end loop;
    end loop;
    return std_logic_vector(crc);
  end function;

  function to_bytes(s : string) return byte_array is
    variable r : byte_array(0 to s'length - 1);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(character'pos(s(s'low + i)), 8));
    end loop;
    return r;
  end function;

  signal clk : std_logic := '0';
  signal lfsr : std_logic_vector(7 downto 0) := x"01";
  signal serial_crc : std_logic_vector(7 downto 0) := (others => '0');
  signal serial_in, serial_en : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  -- taps 8, 6, 5, 4: a maximal-length sequence of 255 states
  lfsr_reg : process (clk)
  begin
    if rising_edge(clk) then
      lfsr <= lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
    end if;
  end process;

  serial : process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) and serial_en = '1' then
      fb := serial_crc(7) xor serial_in;
      serial_crc <= (serial_crc(6 downto 0) & '0') xor (x"07" and (7 downto 0 => fb));
    end if;
  end process;

  process
    constant msg : byte_array := to_bytes("123456789");
    variable first : std_logic_vector(7 downto 0);
    variable period : natural := 0;
    variable seen : std_logic_vector(0 to 255) := (others => '0');
  begin
    report "crc8(123456789) = " & to_hstring(crc8(msg, x"07"));
    report "crc16(123456789) = " & to_hstring(crc16_ccitt(msg));
    report "crc16(A) = " & to_hstring(crc16_ccitt(to_bytes("A")));
    report "crc16() = " & to_hstring(crc16_ccitt(to_bytes("")));
    report "crc8 of slice = " & to_hstring(crc8(msg(2 to 4), x"31"));

    serial_en <= '1';
    for i in msg'range loop
      for b in 7 downto 0 loop
        serial_in <= msg(i)(b);
        wait until rising_edge(clk);
      end loop;
    end loop;
    serial_en <= '0';
    wait for 1 ns;
    report "serial crc8 = " & to_hstring(serial_crc);
    assert serial_crc = crc8(msg, x"07") report "serial and parallel CRC differ" severity error;

    first := lfsr;
    loop
      wait until rising_edge(clk);
      wait for 1 ns;
      period := period + 1;
      assert seen(to_integer(unsigned(lfsr))) = '0' or lfsr = first
        report "state repeated early: " & to_hstring(lfsr) severity error;
      seen(to_integer(unsigned(lfsr))) := '1';
      if period <= 5 then
        report "lfsr " & to_hstring(lfsr);
      end if;
      exit when lfsr = first or period > 300;
    end loop;
    report "lfsr period " & integer'image(period) & " from " & to_hstring(first);
    running <= false;
    wait;
  end process;
end architecture sim;
