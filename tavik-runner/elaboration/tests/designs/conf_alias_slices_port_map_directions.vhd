entity rev4 is
  port (d : in bit_vector(0 to 3); q : out bit_vector(3 downto 0));
end entity rev4;

architecture rtl of rev4 is
begin
  q <= d;
  process (d)
  begin
    report "d(0) " & bit'image(d(0)) & " d(3) " & bit'image(d(3));
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal bus8 : bit_vector(7 downto 0) := "00000000";
  signal out8 : bit_vector(0 to 7);
  alias upper : bit_vector(0 to 3) is bus8(7 downto 4);
  alias out_lo : bit_vector(1 to 4) is out8(4 to 7);
  function str (v : bit_vector) return string is
    variable s : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      s(k) := bit'image(v(i))(2);
      k := k + 1;
    end loop;
    return s;
  end function str;
begin
  u1 : entity work.rev4 port map (d => upper, q => out_lo);
  u2 : entity work.rev4 port map (d(0) => bus8(0), d(1 to 3) => bus8(3 downto 1), q(3 downto 2) => out8(0 to 1),
                                  q(1 downto 0) => out8(2 to 3));
  process
  begin
    bus8 <= "10010011";
    wait for 1 ns;
    report "out8 " & str(out8) & " upper " & str(upper) & " out_lo(1) " & bit'image(out_lo(1));
    upper(3) <= '1';
    wait for 1 ns;
    report "bus8 " & str(bus8) & " out8 " & str(out8);
    wait;
  end process;
end architecture sim;
