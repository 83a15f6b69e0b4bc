-- A command parser's conversions: 'value of integers, reals, times, enumerations, characters and
-- booleans from strings with surrounding spaces and mixed case, 'image of the results, and finally a
-- malformed number whose 'value stops the run with an error.
entity tb is
end entity;

architecture bench of tb is
  type cmd_t is (idle, read_mem, write_mem, Reset_All);
begin
  process
  begin
    report "integer " & integer'image(integer'value("  42 ")) & " " & integer'image(integer'value("-1_000")) &
      " " & integer'image(integer'value("16#FF#")) & " " & integer'image(integer'value("2#1010_1010#"));
    report "real " & real'image(real'value("1.5e3")) & " " & real'image(real'value(" -0.125 ")) & " " &
      real'image(real'value("16#F.8#"));
    report "time " & time'image(time'value("10 ns")) & " " & time'image(time'value("  3 US ")) & " " &
      time'image(time'value("1.5 ps"));
    report "enum " & cmd_t'image(cmd_t'value("READ_MEM")) & " " & cmd_t'image(cmd_t'value(" reset_all")) &
      " pos " & integer'image(cmd_t'pos(cmd_t'value("Write_Mem")));
    report "char " & character'image(character'value("'x'")) & " bool " & boolean'image(boolean'value("TRUE ")) &
      " bit " & bit'image(bit'value("'1'"));
    report "images " & integer'image(integer'low) & " " & real'image(-0.0) & " " & time'image(-5 ns) & " " &
      cmd_t'image(cmd_t'high);
    report "bad " & integer'image(integer'value("12x"));
    report "not reached";
    wait;
  end process;
end architecture;
