-- Process constants from an array generic, from a generic and from a signal's length name the elements
-- and slices that processes drive, and the slice a process waits on; a procedure of a process drives an
-- element through its own constant.
entity sub is
  generic (
    RG : integer_vector;
    N : natural);
  port (o : out integer_vector(0 to 7) := (others => 0));
end;
architecture a of sub is
begin
  process
    constant vv : integer_vector(RG'range) := RG;
    constant last : natural := vv(vv'right);
  begin
    o(vv(vv'left)) <= 11;
    o(last to last + 1) <= (12, 13);
    wait;
  end process;
  process
    constant n2 : natural := N * 2;
  begin
    o(n2) <= 14;
    wait;
  end process;
end;

entity tb is end;
architecture a of tb is
  type pair is record
    a : natural;
    b : natural;
  end record;
  signal x : integer_vector(0 to 7);
  signal s : integer_vector(0 to 7) := (others => 0);
  signal sv : bit_vector(0 to 5) := "000000";
begin
  u : entity work.sub generic map (RG => (1, 3), N => 3) port map (o => x);
  -- a procedure of the process drives through its own constant
  process
    constant base : natural := 2;
    procedure put(v : integer) is
      constant k : natural := base + 1;
    begin
      s(k) <= v;
    end procedure;
  begin
    put(5);
    wait;
  end process;
  process
    constant len : natural := sv'length;
  begin
    s(len) <= 6;
    wait;
  end process;
  -- wait on a slice named through constants
  process
    constant lo : natural := 2;
    constant hi : natural := lo + 1;
  begin
    wait on sv(lo to hi);
    report "woke at " & time'image(now) & " " & to_string(sv);
    wait;
  end process;
  sv(0) <= '1' after 1 ns;
  sv(3) <= '1' after 2 ns;
  process
  begin
    wait for 5 ns;
    for j in 0 to 7 loop
      report integer'image(j) & ": x " & integer'image(x(j)) & " s " & integer'image(s(j));
    end loop;
    wait;
  end process;
end;
