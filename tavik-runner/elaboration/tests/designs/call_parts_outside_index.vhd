-- The parts of an unconstrained constant formal name indexes of its index subtype: -1 is no NATURAL.
entity tb is
end;
architecture a of tb is
  type grid is array (natural range <>, natural range <>) of integer;
  procedure show(v : bit_vector) is
  begin
    report to_string(v) & " left " & integer'image(v'left);
  end;
  procedure sum(m : grid) is
  begin
    report integer'image(m'length(1)) & "x" & integer'image(m'length(2));
  end;
begin
  process
  begin
    show(v(0) => '1', v(1) => '0');
    sum(m(0, 0) => 1, m(0, 1) => 2);
    sum(m(0, 0) => 1, m(-1, 0) => 2);
    show(v(-1) => '1', v(0) => '0');
    wait;
  end process;
end;
