-- A null range choice whose far bound is a universal integer beyond INTEGER: the aggregate cannot be laid out.
entity tb is end;
architecture a of tb is
begin
  process
    variable v : bit_vector(7 downto 0);
  begin
    v := x"0F" xor (7 downto 9_223_372_036_854_775_807 => '1');
    report to_string(v);
    wait;
  end process;
end;
