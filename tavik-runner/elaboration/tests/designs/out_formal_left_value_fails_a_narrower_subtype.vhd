-- An out formal read before any write holds the leftmost value of its subtype: copying it into an object
-- of a subtype that excludes that value fails its subtype check.
entity tb is
end entity;

architecture sim of tb is
  subtype small is integer range 3 to 9;
  subtype wide is integer range 3 to 20;
  subtype high_range is integer range 5 to 20;

  procedure widen(s : out small; w : out wide) is
  begin
    w := s;
    report "widened " & integer'image(w);
  end procedure;

  procedure narrow(s : out small; h : out high_range) is
  begin
    h := s;
    report "narrowed " & integer'image(h);
  end procedure;
begin
  process
    variable s : small := 7;
    variable w : wide := 15;
    variable h : high_range := 15;
  begin
    widen(s, w);
    narrow(s, h);
    wait;
  end process;
end architecture;
