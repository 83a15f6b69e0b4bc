-- A generic package that declares a protected type has no body in the library: the elaboration of its
-- instance names the package rather than the shared variable.
package box_pkg is
  generic (type element_t);
  type box_t is protected
    procedure put(x : element_t);
    impure function get return element_t;
  end protected;
end package;

package int_box is new work.box_pkg generic map (element_t => integer);

entity tb is
end entity;

architecture sim of tb is
  shared variable box : work.int_box.box_t;
begin
  process
  begin
    box.put(1);
    report "got " & integer'image(box.get);
    wait;
  end process;
end architecture;
