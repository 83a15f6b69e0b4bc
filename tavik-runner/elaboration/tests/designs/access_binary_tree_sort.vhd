entity tb is
end entity tb;

architecture sim of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    key   : integer;
    count : positive;
    left, right : node_ptr;
  end record node_t;

  type int_array is array (natural range <>) of integer;
  type int_array_ptr is access int_array;

  procedure insert(root : inout node_ptr; key : integer) is
  begin
    if root = null then
      root := new node_t'(key => key, count => 1, left => null, right => null);
    elsif key < root.key then
      insert(root.left, key);
    elsif key > root.key then
      insert(root.right, key);
    else
      root.count := root.count + 1;
    end if;
  end procedure insert;

  procedure depth(variable root : in node_ptr; variable d : out natural) is
    variable l, r : natural;
  begin
    if root = null then
      d := 0;
      return;
    end if;
    depth(root.left, l);
    depth(root.right, r);
    if l > r then
      d := l + 1;
    else
      d := r + 1;
    end if;
  end procedure depth;

  procedure flatten(variable root : in node_ptr; variable dest : inout int_array_ptr; variable n : inout natural) is
    variable grown : int_array_ptr;
  begin
    if root = null then
      return;
    end if;
    flatten(root.left, dest, n);
    for i in 1 to root.count loop
      if n = dest'length then
        grown := new int_array(0 to 2 * dest'length - 1);
        grown(0 to n - 1) := dest.all;
        deallocate(dest);
        dest := grown;
      end if;
      dest(n) := root.key;
      n := n + 1;
    end loop;
    flatten(root.right, dest, n);
  end procedure flatten;

  procedure free(root : inout node_ptr; variable freed : inout natural) is
  begin
    if root /= null then
      free(root.left, freed);
      free(root.right, freed);
      deallocate(root);
      freed := freed + 1;
    end if;
  end procedure free;
begin
  process
    variable root : node_ptr;
    variable sorted : int_array_ptr := new int_array(0 to 1);
    variable n, freed, d : natural := 0;
    variable seed : integer := 12345;
  begin
    for i in 1 to 25 loop
      seed := (seed * 75 + 74) mod 65537;
      insert(root, seed mod 40 - 10);
    end loop;
    depth(root, d);
    report "tree depth " & integer'image(d) & ", root key " & integer'image(root.key);
    flatten(root, sorted, n);
    report "sorted " & integer'image(n) & " keys into a buffer of " & integer'image(sorted'length);
    for i in 0 to n - 1 loop
      if i > 0 then
        assert sorted(i - 1) <= sorted(i) report "not sorted at " & integer'image(i) severity error;
      end if;
    end loop;
    report "min " & integer'image(sorted(0)) & ", max " & integer'image(sorted(n - 1))
      & ", median " & integer'image(sorted(n / 2));
    free(root, freed);
    report "freed " & integer'image(freed) & " nodes, root is null: " & boolean'image(root = null);
    deallocate(sorted);
    wait;
  end process;
end architecture sim;
