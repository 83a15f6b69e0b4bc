-- A process constant computed by functions that the process declares (one calling the other, one reading
-- an earlier constant of the process) indexes the bit the process drives and the bit it waits on; a
-- second instance computes its own, as do instances in a generate and one alike the first.
entity one_hot is
  generic (width : positive := 8; base : natural := 1);
  port (done : out boolean := false);
end entity;

architecture rtl of one_hot is
  signal bits : bit_vector(0 to width - 1);
begin
  process
    constant offset : natural := base * 2;
    function wrap(n : natural) return natural is
    begin
      return n mod width;
    end function;
    function slot(n : natural) return natural is
      variable r : natural := 0;
    begin
      for i in 1 to n loop
        r := wrap(r + 1);
      end loop;
      return wrap(r + offset);
    end function;
    constant k : natural := slot(3);
  begin
    bits(k) <= '1';
    wait on bits(k);
    report "k=" & integer'image(k) & " bits=" & to_string(bits);
    done <= true;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal d1, d2 : boolean := false;
begin
  u1 : entity work.one_hot port map (done => d1);
  u2 : entity work.one_hot port map (done => d2);
  g : for i in 0 to 2 generate
    u : entity work.one_hot generic map (width => 8, base => i);
  end generate;
  process
  begin
    wait until d1 and d2;
    report "both done";
    wait;
  end process;
end architecture;
