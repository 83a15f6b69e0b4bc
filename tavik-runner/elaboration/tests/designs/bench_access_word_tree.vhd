-- A binary search tree of words counted as they are inserted, printed in order and freed.
entity tb is
end entity tb;

architecture sim of tb is
  type str_ptr is access string;
  type node;
  type node_ptr is access node;
  type node is record
    word : str_ptr;
    count : positive;
    left, right : node_ptr;
  end record;

  procedure insert (root : inout node_ptr; w : string) is
  begin
    if root = null then
      root := new node'(new string'(w), 1, null, null);
    elsif w = root.word.all then
      root.count := root.count + 1;
    elsif w < root.word.all then
      insert(root.left, w);
    else
      insert(root.right, w);
    end if;
  end procedure;

  procedure walk (variable root : in node_ptr; total : inout natural) is
  begin
    if root /= null then
      walk(root.left, total);
      report root.word.all & " x" & integer'image(root.count);
      total := total + root.count;
      walk(root.right, total);
    end if;
  end procedure;

  procedure free (root : inout node_ptr) is
  begin
    if root /= null then
      free(root.left);
      free(root.right);
      deallocate(root.word);
      deallocate(root);
    end if;
  end procedure;

begin
  process
    variable root : node_ptr;
    variable total : natural := 0;
    constant text : string := "the quick brown fox jumps over the lazy dog the end";
    variable start : positive := text'left;
  begin
    for i in text'range loop
      if text(i) = ' ' or i = text'right then
        if i = text'right then
          insert(root, text(start to i));
        else
          insert(root, text(start to i - 1));
        end if;
        start := i + 1;
      end if;
    end loop;
    walk(root, total);
    report integer'image(total) & " words";
    free(root);
    report "freed: " & boolean'image(root = null);
    wait;
  end process;
end architecture sim;
