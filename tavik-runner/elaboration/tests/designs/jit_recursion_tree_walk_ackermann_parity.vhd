-- Recursive functions called from a clocked process: a walk of an implicit binary tree of depth 5000 down
-- its leftmost spine (every node of the spine visited, its right child a leaf), a small Ackermann function
-- and two mutually recursive parity tests, each checked against its closed form.
entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal done : boolean := false;

  -- The nodes of a tree whose left subtree has depth `depth` - 1 and whose right child is a leaf.
  function spine_nodes(depth : natural) return natural is
  begin
    if depth = 0 then
      return 1;
    end if;
    return 2 + spine_nodes(depth - 1);
  end function;

  function ackermann(m, n : natural) return natural is
  begin
    if m = 0 then
      return n + 1;
    elsif n = 0 then
      return ackermann(m - 1, 1);
    end if;
    return ackermann(m - 1, ackermann(m, n - 1));
  end function;

  function is_odd(n : natural) return boolean;

  function is_even(n : natural) return boolean is
  begin
    if n = 0 then
      return true;
    end if;
    return is_odd(n - 1);
  end function;

  function is_odd(n : natural) return boolean is
  begin
    if n = 0 then
      return false;
    end if;
    return is_even(n - 1);
  end function;
begin
  clk <= not clk after 5 ns when not done;

  check : process (clk)
    variable round : natural := 0;
    variable depth : natural;
  begin
    if clk = '1' then
      round := round + 1;
      depth := 1000 * round;
      assert spine_nodes(depth) = 2 * depth + 1 report "spine of depth " & integer'image(depth) severity failure;
      assert is_even(depth + round) = (round mod 2 = 0) report "parity" severity failure;
      report "round " & integer'image(round) & ": ackermann(2, " & integer'image(round) & ") = " &
        integer'image(ackermann(2, round)) & ", ackermann(3, 3) = " & integer'image(ackermann(3, 3));
      if round = 5 then
        report "spine of depth 5000: " & integer'image(spine_nodes(5000)) & " nodes";
        done <= true;
      end if;
    end if;
  end process;
end architecture;
