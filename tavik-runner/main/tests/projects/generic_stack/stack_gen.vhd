package stack_gen is
  generic (type element_t; DEPTH : positive; function image(e : element_t) return string);
  type store_t is array (0 to DEPTH - 1) of element_t;
  type stack_t is record
    items : store_t;
    top : natural;
  end record stack_t;
  procedure push(variable s : inout stack_t; e : element_t);
  procedure pop(variable s : inout stack_t; e : out element_t);
  function dump(s : stack_t) return string;
end package stack_gen;
