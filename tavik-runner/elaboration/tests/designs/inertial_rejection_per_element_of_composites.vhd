-- Inertial and transport preemption on composite signals act on each scalar element: a vector whose
-- elements keep or lose their pending values, a record whose fields differ, and a slice cut by transport.
entity tb is end;
architecture a of tb is
  signal v : bit_vector(3 downto 0) := "0000";
  type rec is record a : integer; b : bit; end record;
  signal r : rec := (0, '0');
  signal w : bit_vector(3 downto 0) := "0000";
begin
  p: process begin
    v <= "0110" after 5 ns;
    r <= (1, '1') after 4 ns;
    w <= transport "1111" after 3 ns, "0000" after 8 ns;
    wait for 2 ns;
    v <= reject 2 ns inertial "1100" after 5 ns;
    r <= (1, '0') after 3 ns; 
    w(2 downto 1) <= transport "01" after 4 ns;
    wait;
  end process;
  m: process (v, r, w) begin
    report time'image(now) & " v=" & to_string(v) & " r=(" & integer'image(r.a) & "," & bit'image(r.b) & ") w=" & to_string(w);
  end process;
end;
