entity tb is
end entity tb;

architecture sim of tb is
  type reg is record
    opcode : bit_vector(3 downto 0);
    operand : bit_vector(7 downto 0);
  end record;
  signal instr : reg := (x"0", x"00");
  signal bus_word : bit_vector(15 downto 0) := (others => '0');
  alias op is instr.opcode;
  alias hi_byte is bus_word(15 downto 8);
  alias lo_byte : bit_vector(0 to 7) is bus_word(7 downto 0);
  alias top_bit is bus_word(15);
begin
  op <= x"A" after 1 ns;
  hi_byte <= x"C3" after 2 ns;

  process
  begin
    lo_byte <= "10000001";
    wait for 3 ns;
    assert instr.opcode = x"A" and op = "1010";
    assert bus_word = x"C381" report to_string(bus_word);
    assert top_bit = '1' and lo_byte(0) = '1' and lo_byte(6) = '0';
    wait until bus_word'event for 5 ns;
    assert hi_byte'last_event = 1 ns report time'image(hi_byte'last_event);
    report "parts " & to_string(op) & " " & to_string(hi_byte) & " " & to_string(lo_byte) & " "
      & time'image(op'last_event);
    wait;
  end process;
end architecture sim;
