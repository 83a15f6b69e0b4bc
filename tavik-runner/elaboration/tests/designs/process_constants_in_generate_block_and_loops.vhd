-- Process constants from generate parameters, block constants, record and array constants, and chains
-- of them name the elements and slices that processes drive, in loops with next and exit, and an
-- element that a process waits on; each element has one driver.
entity tb is
  generic (G : natural := 1);
end;
architecture a of tb is
  type rec_t is record
    lo : natural;
    hi : natural;
  end record;
  constant R : rec_t := (lo => 4, hi => 5);
  constant V : integer_vector(0 to 2) := (6, 7, 8);
  signal s : integer_vector(0 to 15) := (others => 0);
  signal w : integer_vector(0 to 3) := (others => 0);
begin
  -- generate-local constant
  gen : for i in 0 to 1 generate
    constant c : natural := 10 + i;
  begin
    process
      constant d : natural := c + 2;
    begin
      s(d) <= i + 100;
      wait;
    end process;
  end generate;
  -- block-local constant
  b : block
    constant bc : natural := 3;
  begin
    process
      constant e : natural := bc - 1;
    begin
      s(e) <= 42;
      wait;
    end process;
  end block;
  -- record and array constants
  process
    constant rr : rec_t := R;
    constant vv : integer_vector(0 to 2) := V;
  begin
    s(rr.lo to rr.hi) <= (1, 2);
    (s(vv(0)), s(vv(1))) <= integer_vector'(3, 4);
    wait;
  end process;
  -- loop with exit/next
  process
    constant k : natural := 8;
    constant m : natural := k + G;
  begin
    for j in 0 to 10 loop
      next when j = 1;
      exit when j = 3;
      s(k) <= j;
      s(m) <= j * 10;
      wait for 1 ns;
    end loop;
    wait;
  end process;
  -- wait on element
  process
    constant k : natural := 1;
  begin
    wait on w(k);
    report "woke w(1) = " & integer'image(w(1)) & " at " & time'image(now);
    wait;
  end process;
  process
  begin
    w(0) <= 1 after 1 ns;
    w(1) <= 2 after 2 ns;
    wait;
  end process;
  process
  begin
    wait for 5 ns;
    for j in 0 to 15 loop
      report "s(" & integer'image(j) & ") = " & integer'image(s(j));
    end loop;
    wait;
  end process;
  s(0) <= 9;
end;
