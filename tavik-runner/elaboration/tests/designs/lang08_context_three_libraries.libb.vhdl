library liba;
context liba.base_ctx;
package mid_pkg is
  type word_list is array (natural range <>) of word_t;
  alias par is liba.base_pkg.parity [std_logic_vector return std_logic];
  function checksum(l : word_list) return word_t;

  type buffer_t is protected
    procedure add(w : word_t);
    impure function contents return word_list;
    impure function size return natural;
  end protected;
end package;
package body mid_pkg is
  function checksum(l : word_list) return word_t is
    variable acc : unsigned(WIDTH - 1 downto 0) := (others => '0');
  begin
    for i in l'range loop
      acc := acc + unsigned(l(i));
    end loop;
    return word_t(acc);
  end function;

  type buffer_t is protected body
    type list_ptr is access word_list;
    variable data : list_ptr := new word_list(0 to 1);
    variable n : natural := 0;
    procedure add(w : word_t) is
      variable old : list_ptr;
    begin
      if n > data'high then
        old := data;
        data := new word_list(0 to 2 * old'length - 1);
        data(old'range) := old.all;
        deallocate(old);
      end if;
      data(n) := w;
      n := n + 1;
    end procedure;
    impure function contents return word_list is
    begin
      return data(0 to n - 1);
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;
