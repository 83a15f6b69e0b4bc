-- 'BASE of scalar subtypes: bounds, 'VAL and 'SUCC beyond the subtype.
entity tb is end;
architecture a of tb is
  type level is (off, low, mid, high, max);
  subtype middle is level range low to high;
  subtype small is integer range 1 to 10;
begin
  process
  begin
    report level'image(middle'base'left) & " " & level'image(middle'base'right);
    report level'image(middle'base'succ(high)) & " " & level'image(middle'left);
    report integer'image(middle'base'pos(max));
    report boolean'image(small'base'high = integer'high);
    report integer'image(small'base'val(42));
    wait;
  end process;
end;
