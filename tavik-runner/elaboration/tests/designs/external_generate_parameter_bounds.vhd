-- A generate parameter over a subtype is a constant of that subtype: a name of another range fails.
entity tb is
end entity;

architecture a of tb is
  subtype idx is integer range 0 to 3;
begin
  h : for k in idx generate
  end generate;

  process
  begin
    report "h(2).k=" & integer'image(<<constant .tb.h(2).k : integer>>);
    wait;
  end process;
end architecture;
