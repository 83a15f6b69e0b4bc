-- INTEGER'VALUE accepts surrounding spaces, a sign and underscores; text that is no integer
-- literal ends the run with an error.
entity tb is
end entity;

architecture sim of tb is
  function parse(s : string) return integer is
  begin
    return integer'value(s);
  end function;
begin
  process
  begin
    report "values " & integer'image(parse("  42 ")) & " " & integer'image(parse("-7")) & " "
      & integer'image(parse("1_000")) & " " & integer'image(parse("16#FF#")) & " " & integer'image(parse("2E3"));
    report "bad next";
    report "never " & integer'image(parse("12x"));
    wait;
  end process;
end architecture;
