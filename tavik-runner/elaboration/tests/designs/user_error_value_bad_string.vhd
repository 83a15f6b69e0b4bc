-- 'VALUE of a string that is no integer literal.
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable text_value : string(1 to 3) := "12x";
    variable number : integer;
  begin
    number := integer'value(text_value);
    report "not reached " & integer'image(number);
    wait;
  end process;
end architecture sim;
