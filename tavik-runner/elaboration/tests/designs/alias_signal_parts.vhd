library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal d : std_logic_vector(7 downto 0) := x"00";
  alias hi : std_logic_vector(3 downto 0) is d(7 downto 4);
  alias lo is d(3 downto 0);
  alias top_bit : std_logic is d(7);
  alias bit0 is d(0);
  signal clk : std_logic := '0';
  signal bus_word : std_logic_vector(15 downto 0) := x"0000";
  alias upper_byte is bus_word(15 downto 8);
  alias lower_byte : std_logic_vector(7 downto 0) is bus_word(7 downto 0);
  signal count : natural := 0;

  procedure pulse(signal s : out std_logic) is
  begin
    s <= '1';
    wait for 1 ns;
    s <= '0';
  end procedure;

  procedure show(signal v : in std_logic_vector; name : string) is
  begin
    report name & "=" & to_string(v) & " left=" & integer'image(v'left);
  end procedure;
begin
  watch_hi : postponed process (hi)
  begin
    report "hi changed to " & to_string(hi) & " (d=" & to_string(d) & ")";
  end process;

  watch_bit : process (top_bit)
  begin
    if rising_edge(top_bit) then
      report "top bit rose";
    elsif top_bit'event then
      report "top bit changed to " & std_logic'image(top_bit);
    end if;
  end process;

  lower_byte <= not upper_byte;

  counter : process (bit0)
  begin
    if bit0'event and bit0 = '1' then
      count <= count + 1;
    end if;
  end process;

  stimulus : process
  begin
    hi <= "1010";
    wait for 1 ns;
    lo <= x"5";
    wait on hi, lo;
    report "after wait on: d=" & to_string(d);
    pulse(bit0);
    wait for 1 ns;
    hi(3) <= '0';
    lo(2 downto 1) <= "11";
    wait until top_bit = '0';
    wait for 1 ps;
    report "top bit is " & std_logic'image(top_bit) & " d=" & to_string(d);
    show(hi, "hi");
    show(lo, "lo");
    upper_byte <= x"C3";
    wait for 1 ns;
    report "bus " & to_hstring(bus_word) & " lower " & to_hstring(lower_byte);
    report "count " & integer'image(count);
    wait;
  end process;
end architecture;
