-- An aggregate whose only choice is a range known at run time spans that range: a shorter one fails.
entity tb is generic (n : natural := 3); end;
architecture a of tb is
  subtype w is bit_vector(0 to n);
  signal s : bit_vector(n downto 0);
begin
  process
    variable v : w;
    variable d : bit_vector(7 downto 4);
    variable k : natural := 4;
  begin
    v := (0 to n => '1');
    d := (k + 3 downto k => '1');
    report to_string(v) & " " & to_string(d);
    d := (k to k + 3 => '0');
    s <= (n downto 0 => '1');
    wait for 1 ns;
    report to_string(d) & " " & to_string(s);
    v := (1 to n => '0');
    report "not reached";
    wait;
  end process;
end;
